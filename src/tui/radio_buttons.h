// A cluster of radio buttons, one row per button from a list of texts, in
// columns of equal width when there are more buttons than rows (down the
// first column, then the next). The value is the index of the marked button
// (0 for the first); a value outside 0..n-1 marks none until the user
// chooses. Arrow keys move and choose (Left and Right a column over where
// there are several), Space chooses the button under the cursor, a click
// chooses the button clicked.
// Its transfer field is the 16-bit value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/view.h"

namespace tui {

class RadioButtons : public View {
 public:
  RadioButtons(Rect bounds, std::vector<std::string> texts);

  std::int16_t Choice() const { return value_; }
  void SetChoice(std::int16_t value);
  int Count() const { return static_cast<int>(texts_.size()); }

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;
  std::optional<Point> CursorPosition() const override;

  bool HoldsData() const override { return true; }
  FieldValue TransferValue() const override { return value_; }
  void SetTransferValue(const FieldValue& value) override;

 private:
  void Choose(int row);
  int Columns() const;
  // The cell of a button's "( )", less one.
  Point PlaceOf(int button) const;

  std::vector<std::string> texts_;
  std::int16_t value_ = 0;
  int cursor_ = 0;
};

}  // namespace tui
