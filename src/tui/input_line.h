// A one-row text entry with a maximum length in characters. A text longer
// than the line scrolls inside it, with arrow marks at the ends that have
// more text. When the line gets the focus its whole text is selected, so
// that typing replaces it. Only code page 866 characters from 32 up are
// typed. Its transfer field is the text.
#pragma once

#include <string>

#include "tui/view.h"

namespace tui {

class InputLine : public View {
 public:
  InputLine(Rect bounds, int maxLength);

  const std::string& Text() const { return text_; }
  // Sets the text (cut to the maximum length), cursor at its start.
  void SetText(std::string text);
  // Sets the text with the cursor after it and nothing selected, so that
  // typing goes on from its end (a completed name).
  void SetTextForTyping(std::string text);
  int MaxLength() const { return maxLength_; }
  int FirstShown() const { return firstShown_; }

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;
  std::optional<Point> CursorPosition() const override;

  bool HoldsData() const override { return true; }
  FieldValue TransferValue() const override { return text_; }
  void SetTransferValue(const FieldValue& value) override;

 protected:
  void OnFocusChanged() override;

 private:
  int TextColumns() const;
  void MoveCursor(int index);
  void Type(unsigned char character);
  void DeleteSelection();

  std::string text_;
  int maxLength_;
  int cursor_ = 0;
  int firstShown_ = 0;
  bool allSelected_ = false;
  bool insertMode_ = true;
};

}  // namespace tui
