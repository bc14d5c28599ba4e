// The companion document on any bytes: a document that reads gives a
// calendar whose text reads back as the same calendar and is written again
// byte for byte; one that does not read names a line within the text and
// leaves the plant as it was. Dating any hour of a calendar that dates its
// fund gives a time of day.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "companion/companion_json.h"
#include "dates/plan_dates.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PlantData plant;
  plant.DailyFund = 8;
  const std::optional<CompanionProblem> problem = ReadCompanionText(text, plant);
  if (problem) {
    Check(!plant.Calendar);
    Check(problem->Line >= 0);
    Check(problem->Line <= 1 + std::count(text.begin(), text.end(), '\n'));
    return 0;
  }
  const std::string written = CompanionText(plant);
  PlantData back;
  Check(!ReadCompanionText(written, back));
  Check(back.Calendar == plant.Calendar);
  Check(CompanionText(back) == written);
  if (plant.Calendar && !DatingRefusal(*plant.Calendar, plant.DailyFund)) {
    PlanDates dates(*plant.Calendar, plant.DailyFund);
    for (const double hour : {0.0, 7.5, 8.0, 100.25, -3.0}) {
      const std::optional<PlanMoment> moment = dates.At(hour);
      if (moment) Check(moment->Minute >= 0 && moment->Minute < kMinutesPerDay);
    }
  }
  return 0;
}
