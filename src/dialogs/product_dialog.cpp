// "ДАННЫЕ ПО ПРОДУКТУ N i": the name and the five quantities of one product,
// for every product in turn.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/help_sections.h"
#include "numbers/number_text.h"
#include "plant/plant_fields.h"
#include "text/cp866.h"

namespace {

// The quantities in the order of the field table (plant/plant_fields.h):
// the label before the number, the unit after it, and the message when the
// text does not convert.
struct ProductField {
  const char* Label;
  const char* Unit;
  const char* Message;
};

constexpr ProductField kFields[] = {
    {"Время цикла для продукта N", " [ч]", "~\"Время цикла для продукта\"~"},
    {"Время окончания обраб. 1 парт. продукта N", " [ч]",
     "~\"Время окончания обраб. первой парт. продукта\"~"},
    {"Время промывки полсле продукта N", " [ч]", "~\"Время промывки полсле продукта\"~"},
    {"Объем выпуска продукта N", " [т]", "~\"Объем выпуска продукта\"~"},
    {"Размер партии для продукта N", " [т]", "~\"Размер партии для продукта\"~"},
};
static_assert(std::size(kFields) == std::size(kProductFields), "a line for every field");

void EditProduct(tui::Application& app, PlantData& plant, int product) {
  const std::string number = IntegerText(product, 0);
  DialogDescription dialog = {
      .Bounds = {10, 3, 65, 22},
      .Title = Cp866("ДАННЫЕ ПО ПРОДУКТУ N ") + number,
      .Inputs = {{.Label = Cp866("Название продукта N") + number,
                  .LabelBounds = {2, 2, 50, 3},
                  .Bounds = {3, 3, 47, 4},
                  .MaxLength = kProductNameWidth,
                  .Binding = BindName(plant.ProductNames[product], kProductNameWidth)}},
      .ButtonRow = 16,
      .Help = HelpSection::kDataEntry};
  for (int k = 1; k <= ProductRecord::kFieldCount; ++k) {
    const ProductField& field = kFields[k - 1];
    Real& value = plant.Products[product].*kProductFields[k - 1].Member;
    dialog.Inputs.push_back({.Label = Cp866(field.Label) + number + Cp866(field.Unit),
                             .LabelBounds = {2, 2 + 2 * k, 50, 3 + 2 * k},
                             .Bounds = {3, 3 + 2 * k, 47, 4 + 2 * k},
                             .Binding = BindReal(value, Cp866(field.Message))});
  }
  RunDataDialog(app, dialog);
}

}  // namespace

void EditAllProducts(tui::Application& app, PlantData& plant, int count) {
  for (int product = 1; product <= count; ++product) EditProduct(app, plant, product);
}
