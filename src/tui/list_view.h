// A list of one-row texts with a selected row, scrolled to keep it in view:
// each row a text from the left and a note at the right. Up, Down, PgUp,
// PgDn, Home and End move the selection, and so does the mouse wheel; a
// click selects the row under it. Enter, or a second press on the selected
// row within half a second of the back end's clock (a double click) picks
// the selected row. It must sit in an application's tree.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tui/clock.h"
#include "tui/view.h"

namespace tui {

struct ListRow {
  std::string Text;  // code page 866
  std::string Note;  // shown at the right, e.g. a mark
};

class ListView : public View {
 public:
  // What a pick does with the row picked; it may turn the event into a
  // command that travels on.
  using PickAction = std::function<void(int row, Event& event)>;

  ListView(Rect bounds, PickAction onPick);

  // New rows, the first selected and shown at the top.
  void SetRows(std::vector<ListRow> rows);
  const std::vector<ListRow>& Rows() const { return rows_; }
  int Count() const { return static_cast<int>(rows_.size()); }
  // The selected row, -1 when there are none.
  int Selected() const { return rows_.empty() ? -1 : selected_; }
  void SetSelected(int row);
  int FirstShown() const { return firstShown_; }

  void Draw(Canvas& canvas) override;
  bool PaintsWholeBounds() const override { return true; }
  void HandleEvent(Event& event) override;
  std::optional<Point> CursorPosition() const override;

 private:
  void HandleMouse(Event& event);

  std::vector<ListRow> rows_;
  PickAction onPick_;
  int selected_ = 0;
  int firstShown_ = 0;
  // The row and time of the last press, for a double click.
  int pressedRow_ = -1;
  Millis pressedAt_{};
};

}  // namespace tui
