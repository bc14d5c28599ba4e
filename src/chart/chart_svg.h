// The plan chart as standalone SVG documents (no scripts, no external
// references): the title, the day axis with its gridlines, a row per product
// with its batch bars, a row per apparatus with its event marks, and a
// legend; texts in UTF-8. The same chart always gives the same bytes.
//
// Any plan gives bounded documents: a document of the whole plan is at most
// as wide as a renderer draws (its days narrow for a long plan), the
// gridlines and day numbers keep their distance, so their number follows
// the width and not the plan's length, and days are counted in doubles,
// which reach past any plan Real can hold. What a page draws can still be a
// lot (a mark for every event); Limit() says beforehand whether every page
// stays within kLargestChartPage, so that no page is written in vain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "chart/plan_chart.h"

inline constexpr std::int64_t kMostChartPages = 1000;
// Where PageCount() stops counting: a plan needs at least that many pages.
inline constexpr std::int64_t kMostCountedChartPages = std::int64_t{1} << 62;
inline constexpr std::size_t kLargestChartPage = std::size_t{64} << 20;  // bytes

enum class ChartSvgLimit {
  Fits,
  TooManyPages,  // more than kMostChartPages
  TooLarge,      // a page would take more than kLargestChartPage
};

class ChartSvg {
 public:
  // One document for the whole plan when `daysPerPage` is 0; otherwise one
  // document per `daysPerPage` working days, each of the proportions of an
  // A4 landscape page. An event on the day where one page ends and the next
  // begins is drawn on the next one.
  ChartSvg(const PlanChart& chart, std::int64_t daysPerPage);

  std::int64_t PageCount() const { return pageCount_; }
  ChartSvgLimit Limit() const;
  // Page `page`, 1 to PageCount().
  std::string Page(std::int64_t page) const;

 private:
  struct Span {
    double FirstDay, LastDay;
    bool LastPage;
  };
  Span PageSpan(std::int64_t page) const;
  std::size_t LargestBytes(std::int64_t page) const;

  const PlanChart& chart_;
  std::int64_t daysPerPage_;
  double days_;      // of the whole plan, at least 1
  double dayWidth_;  // in the document's units
  std::int64_t pageCount_;
};
