/*
 * Plays a script in place of a terminal: the chaining methods queue steps through Add, and
 * TakeStep consumes them from the front for NextEvent, NextEventUntil and PollEvent alike. The
 * clock moves only when a scripted pause is taken, so no wait takes real time. WriteCells draws
 * into a screen in memory, which RowText and Text read back as UTF-8.
 */
#include "support/headless_backend.h"

#include "text/cp866.h"
#include "tui/screen_glyph.h"

namespace tui {

HeadlessBackend::HeadlessBackend(Point size) : screen_(size) {}

HeadlessBackend& HeadlessBackend::Send(const Event& event) {
  Add(event);
  return *this;
}

HeadlessBackend& HeadlessBackend::Press(KeyCode key) { return Send(Event::KeyPress(key)); }

HeadlessBackend& HeadlessBackend::Type(std::string_view utf8) {
  // The whole text is converted before the first key is queued, so a text that throws leaves the
  // script as it was.
  const auto text = Utf8ToCp866(utf8);
  if (!text) throw std::invalid_argument("typed text has a character without a code page 866 form");
  for (char c : *text) Press(CharKey(static_cast<unsigned char>(c)));
  return *this;
}

HeadlessBackend& HeadlessBackend::Click(Point at) { return MouseDown(at).MouseUp(at); }

HeadlessBackend& HeadlessBackend::MouseDown(Point at) {
  return Send(Event::MouseAt(MouseAction::Press, at));
}

HeadlessBackend& HeadlessBackend::MouseUp(Point at) {
  return Send(Event::MouseAt(MouseAction::Release, at));
}

HeadlessBackend& HeadlessBackend::DragTo(Point at) {
  return Send(Event::MouseAt(MouseAction::Drag, at));
}

HeadlessBackend& HeadlessBackend::WheelUp(Point at) {
  return Send(Event::MouseAt(MouseAction::WheelUp, at));
}

HeadlessBackend& HeadlessBackend::WheelDown(Point at) {
  return Send(Event::MouseAt(MouseAction::WheelDown, at));
}

HeadlessBackend& HeadlessBackend::ResizeTo(Point size) {
  Add(Resize{size});
  return *this;
}

HeadlessBackend& HeadlessBackend::Wait(Millis time) {
  Add(Pause{time});
  return *this;
}

HeadlessBackend& HeadlessBackend::Then(std::function<void()> check) {
  Add(std::move(check));
  return *this;
}

// Marks the step with the busy state of this moment; a later WhileBusy changes only the steps
// added after it.
void HeadlessBackend::Add(Step step) {
  ScriptedStep& added = script_.emplace_back();
  added.What = std::move(step);
  added.WhileBusy = busy_;
}

HeadlessBackend& HeadlessBackend::WhileBusy(bool busy) {
  busy_ = busy;
  return *this;
}

std::string HeadlessBackend::RowText(int y) const {
  std::string text;
  for (const Cell& cell : screen_.Row(y)) AppendUtf8(text, ScreenGlyph(cell.Char));
  return text;
}

std::string HeadlessBackend::Text(Rect area) const {
  // Clipped to the screen, so an area reaching past the edge yields fewer rows or shorter ones.
  area = area.Intersection({0, 0, screen_.Size().X, screen_.Size().Y});
  std::string text;
  for (int y = area.Y1; y < area.Y2; ++y) {
    if (y > area.Y1) text += '\n';
    for (int x = area.X1; x < area.X2; ++x) AppendUtf8(text, ScreenGlyph(screen_.At({x, y}).Char));
  }
  return text;
}

void HeadlessBackend::WriteCells(Point at, std::span<const Cell> cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Point cell{at.X + static_cast<int>(i), at.Y};
    if (screen_.Contains(cell)) screen_.At(cell) = cells[i];
  }
  // Counts cells clipped at the edge too: 5 cells written at column 78 of 80 store 2 and count 5.
  cellsWritten_ += static_cast<long>(cells.size());
}

Event HeadlessBackend::NextEvent() {
  while (true) {
    if (auto event = NextEventUntil(Millis::max())) return *event;
  }
}

std::optional<Event> HeadlessBackend::TakeStep(Millis deadline, bool& reached) {
  // The step leaves the queue before it runs, so a check that asks for events itself does not meet
  // itself again.
  Step step = std::move(script_.front().What);
  script_.pop_front();
  if (auto* event = std::get_if<Event>(&step)) return *event;
  if (auto* pause = std::get_if<Pause>(&step)) {
    // A pause passes whole, even beyond the deadline: from 0 with a deadline of 50, a pause of 80
    // leaves the clock at 80.
    now_ += pause->Time;
    reached = now_ >= deadline;
    return std::nullopt;
  }
  if (auto* resize = std::get_if<Resize>(&step)) {
    screen_.Reset(resize->Size);
    Event event;
    event.Kind = EventKind::Resize;
    return event;
  }
  std::get<std::function<void()>>(step)();
  return std::nullopt;
}

std::optional<Event> HeadlessBackend::NextEventUntil(Millis deadline) {
  while (!script_.empty()) {
    bool reached = false;
    if (std::optional<Event> event = TakeStep(deadline, reached)) return event;
    if (reached) return std::nullopt;
  }
  throw ScriptRanOut();
}

std::optional<Event> HeadlessBackend::PollEvent() {
  while (!script_.empty() && script_.front().WhileBusy) {
    bool reached = false;
    // With the present time as the deadline, a pause of zero or more ends this poll; the steps
    // behind it wait for the next one.
    if (std::optional<Event> event = TakeStep(now_, reached)) return event;
    if (reached) return std::nullopt;
  }
  return std::nullopt;
}

void HeadlessBackend::DropTypedAhead() {
  while (!script_.empty() && script_.front().WhileBusy) {
    // Null for a pause, resize or check, which stay queued with all that follows them.
    const auto* event = std::get_if<Event>(&script_.front().What);
    if (event == nullptr || (event->Kind != EventKind::Key && event->Kind != EventKind::Mouse))
      return;
    script_.pop_front();
  }
}

void HeadlessBackend::Suspend() {
  ++suspends_;
  suspended_ = true;
}

void HeadlessBackend::Resume() {
  ++resumes_;
  suspended_ = false;
}

}  // namespace tui
