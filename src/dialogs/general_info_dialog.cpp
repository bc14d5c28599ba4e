// "ОБЩИЕ СВЕДЕНИЯ": the two counts and the daily working-time fund.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/help_sections.h"
#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

// A count read with ParseInteger; a refusal says the range 0..capacity. A
// count above the tables' capacity is refused with `tooMany` and the count keeps its old value,
// since nothing could hold the records beyond it. Zero and negative counts mean none and are taken;
// a negative one below the 16-bit range is held as the lowest 16-bit count, so that it still means
// none.
InputBinding BindCount(std::int16_t& target, int capacity, std::string message,
                       std::string tooMany) {
  return {IntegerText(target, 0),
          [&target, capacity, message = std::move(message),
           tooMany = std::move(tooMany)](const tui::FieldValue& typed) -> InputFailure {
            const std::string expected =
                Cp866("Нужно целое число от 0 до ") + IntegerText(capacity, 0);
            const Parsed<std::int32_t> parsed = ParseInteger(std::get<std::string>(typed));
            if (parsed.Ok() && parsed.Value > capacity) return InputProblem{tooMany, expected};
            target = static_cast<std::int16_t>(
                std::max<std::int32_t>(parsed.Value, std::numeric_limits<std::int16_t>::min()));
            if (!parsed.Ok()) return InputProblem{message, expected};
            return std::nullopt;
          },
          PutBackValue(target)};
}

}  // namespace

void EditGeneralInfo(tui::Application& app, PlantData& plant) {
  RunDataDialog(app,
                {.Bounds = {10, 3, 60, 20},
                 .Title = Cp866("ОБЩИЕ СВЕДЕНИЯ"),
                 .Inputs = {{.Label = Cp866("Число аппаратов"),
                             .LabelBounds = {2, 2, 47, 3},
                             .Bounds = {3, 3, 47, 4},
                             .Binding = BindCount(plant.ApparatusCount, kMaxApparatus,
                                                  Cp866("~\"Число аппаратов\"~"),
                                                  Cp866("~\"Число аппаратов: не более 53\"~"))},
                            {.Label = Cp866("Число продуктов"),
                             .LabelBounds = {2, 4, 47, 5},
                             .Bounds = {3, 5, 47, 6},
                             .Binding = BindCount(plant.ProductCount, kMaxProducts,
                                                  Cp866("~\"Число продуктов\"~"),
                                                  Cp866("~\"Число продуктов: не более 10\"~"))},
                            {.Label = Cp866("Суточный фонд рабочего времени [ч]"),
                             .LabelBounds = {2, 6, 47, 7},
                             .Bounds = {3, 7, 47, 8},
                             .Binding = BindReal(plant.DailyFund,
                                                 Cp866("~\"Суточный фонд рабочего времени\"~"))}},
                 .ButtonRow = 14,
                 .Help = HelpSection::kDataEntry});
}
