// "ДАННЫЕ ПО ПРОДУКТУ N i": the name and the five quantities of one product,
// for every product in turn.
#include <string>
#include <utility>
#include <vector>

#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/name_step.h"
#include "plant/number_text.h"
#include "text/cp866.h"

namespace {

// The five quantities in record order: the label before the number, the
// unit after it, and the message when the text does not convert.
struct ProductField {
  const char* Label;
  const char* Unit;
  const char* Message;
};

constexpr ProductField kFields[ProductRecord::kFieldCount] = {
    {"Время цикла для продукта N", " [ч]", "~\"Время цикла для продукта\"~"},
    {"Время окончания обраб. 1 парт. продукта N", " [ч]",
     "~\"Время окончания обраб. первой парт. продукта\"~"},
    {"Время промывки полсле продукта N", " [ч]", "~\"Время промывки полсле продукта\"~"},
    {"Объем выпуска продукта N", " [т]", "~\"Объем выпуска продукта\"~"},
    {"Размер партии для продукта N", " [т]", "~\"Размер партии для продукта\"~"},
};

void EditProduct(tui::Application& app, PlantData& plant, int i) {
  const std::string number = IntegerText(i, 0);
  ProductRecord& product = plant.Products[i];

  std::vector<DialogControl> controls = {InputLineControl({3, 3, 47, 4}, kProductNameWidth)};
  for (int k = 1; k <= ProductRecord::kFieldCount; ++k) {
    controls.push_back(InputLineControl({3, 3 + 2 * k, 47, 4 + 2 * k}, 128));
  }
  controls.push_back(LabelControl({2, 2, 50, 3}, Cp866("Название продукта N") + number, 0));
  for (int k = 1; k <= ProductRecord::kFieldCount; ++k) {
    const ProductField& field = kFields[k - 1];
    controls.push_back(LabelControl({2, 2 + 2 * k, 50, 3 + 2 * k},
                                    Cp866(field.Label) + number + Cp866(field.Unit), k));
  }
  const DialogDescription dialog = {.Bounds = {10, 3, 65, 22},
                                    .Title = Cp866("ДАННЫЕ ПО ПРОДУКТУ N ") + number,
                                    .Controls = std::move(controls),
                                    .ButtonRow = 16};

  tui::TransferData record = {plant.ProductNames[i]};
  std::vector<StoreStep> steps = {StoreName(0, plant.ProductNames[i], kProductNameWidth)};
  for (int k = 1; k <= ProductRecord::kFieldCount; ++k) {
    record.push_back(ScientificText(product.Field(k)));
    steps.push_back(StoreReal(k, product.Field(k), Cp866(kFields[k - 1].Message)));
  }
  RunDataDialog(app, dialog, record, steps);
}

}  // namespace

void EditAllProducts(tui::Application& app, PlantData& plant, int count) {
  for (int i = 1; i <= count; ++i) EditProduct(app, plant, i);
}
