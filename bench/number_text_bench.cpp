// Cost per call of the number forms that the reports write by the million.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal_digits.h"
#include "numbers/in_place_number_text.h"
#include "numbers/number_text.h"

namespace {

// Running hours and times as a report holds them: up to a million hours
// with fractions, and days of a twenty-four hour day.
std::vector<Real> ReportValues() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> hours(0, 1e6);
  std::vector<Real> values(4096);
  for (Real& value : values) value = hours(random);
  return values;
}

// Calls `form` on the report values in turn.
template <typename Form>
void OverReportValues(benchmark::State& state, Form form) {
  const std::vector<Real> values = ReportValues();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(form(values[i++ & 4095]));
}

void BM_FixedTextHours(benchmark::State& state) {
  OverReportValues(state, [](Real hours) { return FixedText(hours, 8, 2); });
}
BENCHMARK(BM_FixedTextHours);

// The forms that report rows use: written straight into a buffer.
void BM_PutFixedTextHours(benchmark::State& state) {
  char row[kNumberTextRoom];
  OverReportValues(state, [&row](Real hours) { return PutFixedText(row, hours, 8, 2) - row; });
}
BENCHMARK(BM_PutFixedTextHours);

void BM_PutFixedTextDays(benchmark::State& state) {
  char row[kNumberTextRoom];
  OverReportValues(state, [&row](Real hours) { return PutFixedText(row, hours / 24, 6, 1) - row; });
}
BENCHMARK(BM_PutFixedTextDays);

// The digit rule that FixedText falls back to near a rounding half.
void BM_FixedTextByDigits(benchmark::State& state) {
  OverReportValues(state, [](Real hours) { return FixedTextByDigits(hours, 8, 2); });
}
BENCHMARK(BM_FixedTextByDigits);

void BM_IntegerText(benchmark::State& state) {
  std::int32_t batch = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(IntegerText(batch++ & 0xFFFF, 5));
  }
}
BENCHMARK(BM_IntegerText);

void BM_PutIntegerText(benchmark::State& state) {
  char row[kNumberTextRoom];
  std::int32_t batch = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PutIntegerText(row, batch++ & 0xFFFF, 5));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PutIntegerText);

void BM_ScientificText(benchmark::State& state) { OverReportValues(state, ScientificText); }
BENCHMARK(BM_ScientificText);

}  // namespace

BENCHMARK_MAIN();
