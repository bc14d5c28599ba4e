// A passing notice at the status line's right end, in the place of its text:
// what the program points to next, or where a result went. It shows from
// when it is set until its time runs out (none given: until the next key or
// click), and while it shows, the keys it names become its command in the
// application's own loop. Any key or click ends it after that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tui/clock.h"
#include "tui/event.h"

namespace tui {

struct StatusNotice {
  std::string Text;  // code page 866
  std::optional<Millis> For{};
  std::vector<KeyCode> Keys{};
  Command Cmd = 0;
};

class NoticeSlot {
 public:
  void Set(StatusNotice notice, Millis now);
  // The notice while it shows at `now`.
  const StatusNotice* Shown(Millis now) const;
  // When a notice with a time runs out.
  std::optional<Millis> Deadline() const;
  // A key or click at `now` ends the notice; a key that it names gives its
  // command.
  std::optional<Command> Take(const Event& event, Millis now);

 private:
  std::optional<StatusNotice> notice_;
  Millis setAt_{0};
};

}  // namespace tui
