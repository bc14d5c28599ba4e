// The status line: one row of keys, each a text with "~" markers, a key code
// and a command, and a text at its right end (a hint, while one is set,
// stands in place of that text). The definition in force is the one whose
// help-context range covers context 0, the context of every view. Its key, or a click on its text
// (press and release on it),
// turns the event into the command; this happens only while the
// application's own loop runs, not in a modal dialog.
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

  // The text at the right end, in code page 866 ("" for none); where it
  // would reach the keys, its start is left out.
  void SetRightText(std::string cp866Text);
  // A passing hint shown in the right text's place; nothing gives the text back.
  void SetHint(std::optional<std::string> cp866Hint);

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  const std::vector<StatusKey>& ShownKeys() const;
  std::optional<Command> CommandAt(Point screen) const;

  std::vector<StatusDef> defs_;
  std::optional<Command> held_;  // the key whose text the mouse went down on
  std::string rightText_;
  std::optional<std::string> hint_;
};

}  // namespace tui
