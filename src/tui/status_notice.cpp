/*
 * Keeps at most one notice with its start time and works out on each call whether it still shows;
 * no timer runs here.
 */
#include "tui/status_notice.h"

#include <algorithm>
#include <utility>

namespace tui {

void NoticeSlot::Set(StatusNotice notice, Millis now) {
  notice_ = std::move(notice);
  setAt_ = now;
}

const StatusNotice* NoticeSlot::Shown(Millis now) const {
  if (!notice_) return nullptr;
  // At exactly setAt_ + For the notice is over, the same moment that Deadline() gives.
  if (notice_->For && now - setAt_ >= *notice_->For) return nullptr;
  return &*notice_;
}

std::optional<Millis> NoticeSlot::Deadline() const {
  if (!notice_ || !notice_->For) return std::nullopt;
  return setAt_ + *notice_->For;
}

std::optional<Command> NoticeSlot::Take(const Event& event, Millis now) {
  const bool click = event.Kind == EventKind::Mouse && event.Mouse.Action == MouseAction::Press;
  if (event.Kind != EventKind::Key && !click) return std::nullopt;
  const StatusNotice* shown = Shown(now);
  std::optional<Command> command;
  if (shown != nullptr && event.Kind == EventKind::Key &&
      std::find(shown->Keys.begin(), shown->Keys.end(), event.Key) != shown->Keys.end()) {
    command = shown->Cmd;
  }
  // Reset comes last, since `shown` points into notice_; a notice whose time ran out is dropped
  // too, without its command.
  notice_.reset();
  return command;
}

}  // namespace tui
