// "ОБЩИЕ СВЕДЕНИЯ": the two counts and the daily working-time fund.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "plant/cp866.h"
#include "plant/number_text.h"

namespace {

// A count read with ParseInteger. A count above the tables' capacity is
// refused with `tooMany` and the count keeps its old value, since nothing
// could hold the records beyond it. Zero and negative counts mean none and
// are taken; a negative one below the 16-bit range is held as the lowest
// 16-bit count, so that it still means none.
StoreStep StoreCount(int field, std::int16_t& target, int capacity, std::string message,
                     std::string tooMany) {
  return {field, [=, &target](const tui::TransferData& record) -> std::optional<std::string> {
            const Parsed<std::int32_t> parsed = ParseInteger(FieldText(record, field));
            if (parsed.Ok() && parsed.Value > capacity) return tooMany;
            target = static_cast<std::int16_t>(
                std::max<std::int32_t>(parsed.Value, std::numeric_limits<std::int16_t>::min()));
            if (!parsed.Ok()) return message;
            return std::nullopt;
          }};
}

}  // namespace

void EditGeneralInfo(tui::Application& app, PlantData& plant) {
  const DialogDescription dialog = {
      .Bounds = {10, 3, 60, 20},
      .Title = Cp866("ОБЩИЕ СВЕДЕНИЯ"),
      .Controls = {InputLineControl({3, 3, 47, 4}, 128), InputLineControl({3, 5, 47, 6}, 128),
                   InputLineControl({3, 7, 47, 8}, 128),
                   LabelControl({2, 2, 47, 3}, Cp866("Число аппаратов"), 0),
                   LabelControl({2, 4, 47, 5}, Cp866("Число продуктов"), 1),
                   LabelControl({2, 6, 47, 7}, Cp866("Суточный фонд рабочего времени [ч]"), 2)},
      .ButtonRow = 14};
  tui::TransferData record = {IntegerText(plant.ApparatusCount, 0),
                              IntegerText(plant.ProductCount, 0), ScientificText(plant.DailyFund)};
  const StoreStep steps[] = {
      StoreCount(0, plant.ApparatusCount, kMaxApparatus, Cp866("~\"Число аппаратов\"~"),
                 Cp866("~\"Число аппаратов: не более 53\"~")),
      StoreCount(1, plant.ProductCount, kMaxProducts, Cp866("~\"Число продуктов\"~"),
                 Cp866("~\"Число продуктов: не более 10\"~")),
      StoreReal(2, plant.DailyFund, Cp866("~\"Суточный фонд рабочего времени\"~"))};
  RunDataDialog(app, dialog, record, steps);
}
