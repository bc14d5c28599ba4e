// The status line: one row of keys, each a text with "~" markers, a key code
// and a command, and a text at its right end (a hint, while one is set,
// stands in place of that text). The definition in force is the one whose
// help-context range covers the context set (that of the view running
// modally, view.h). A key's code, or a click on its text (press and release
// on it), turns the event into its command; a key without a command stands
// for its own key: that key passes on as it is, and a click on its text
// becomes that key. The application hands it the events of its own loop,
// and those of a modal run in a help context other than Desktop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tui/view.h"

namespace tui {

struct StatusKey {
  std::string Text;
  KeyCode Key = 0;
  Command Cmd = 0;
};

struct StatusDef {
  std::uint16_t MinContext = 0;
  std::uint16_t MaxContext = 0xFFFF;
  std::vector<StatusKey> Keys;
};

class StatusLine : public View {
 public:
  StatusLine(Rect bounds, std::vector<StatusDef> defs);

  // The keys shown for a help context (none when no definition covers it).
  const std::vector<StatusKey>& KeysFor(std::uint16_t helpContext) const;
  // The help context whose keys are shown and taken.
  void SetContext(std::uint16_t helpContext) { context_ = helpContext; }

  // The text at the right end, in code page 866 ("" for none); where it
  // would reach the keys, its start is left out.
  void SetRightText(std::string cp866Text);
  // A passing hint shown in the right text's place; nothing gives the text back.
  void SetHint(std::optional<std::string> cp866Hint);

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  const std::vector<StatusKey>& ShownKeys() const;
  const StatusKey* KeyAt(Point screen) const;

  std::vector<StatusDef> defs_;
  std::uint16_t context_ = 0;
  const StatusKey* held_ = nullptr;  // the key whose text the mouse went down on
  std::string rightText_;
  std::optional<std::string> hint_;
};

}  // namespace tui
