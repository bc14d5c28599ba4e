// A one-row text with "~" markers, linked to a control or to none. A click
// on it or Alt with its hot letter focuses the linked control; it is drawn
// lit while that control has the focus.
#pragma once

#include <optional>
#include <string>

#include "tui/view.h"

namespace tui {

class Label : public View {
 public:
  Label(Rect bounds, std::string text, View* link);

  const std::string& Text() const { return text_; }

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  // Lit while its control has the focus.
  bool IsLit() const { return link_ != nullptr && link_->IsFocused(); }

  std::string text_;
  View* link_;
};

}  // namespace tui
