// A find through a file's lines on a thread of its own, so that the window
// that asked stays live: it shows how far the search has got and may stop
// it. The search stops, and its thread ends, when this object goes.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "lines/line_index.h"
#include "lines/text_search.h"

class BackgroundSearch {
 public:
  // Starts looking for `text` as FindText does; `lines` outlives this.
  BackgroundSearch(const LineIndex& lines, int fromLine, int fromColumn, std::string text);
  ~BackgroundSearch();
  BackgroundSearch(const BackgroundSearch&) = delete;
  BackgroundSearch& operator=(const BackgroundSearch&) = delete;

  // Waits at most `most`; whether the search has ended.
  bool WaitUntilEnded(std::chrono::milliseconds most);
  // The part of the file looked through, in per cent.
  int Percent() const { return percent_.load(std::memory_order_relaxed); }
  // Asks the search to stop; it ends with nothing found.
  void Stop() { stop_.store(true, std::memory_order_relaxed); }
  // Once ended: what was found.
  const std::optional<FoundText>& Found() const { return found_; }

 private:
  std::atomic<int> percent_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable endedChanged_;
  bool ended_ = false;  // under mutex_
  std::optional<FoundText> found_;
  std::thread thread_;
};
