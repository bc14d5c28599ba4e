/*
 * Builds the store step of a name field; `target` is captured by reference and must outlive the
 * step.
 */
#include "dialogs/name_step.h"

#include "plant/plant_data.h"

StoreStep StoreName(int field, std::string& target, int width) {
  return {field,
          [field, &target, width](const tui::TransferData& record) -> std::optional<std::string> {
            target = PadToWidth(FieldText(record, field), width);
            return std::nullopt;
          }};
}
