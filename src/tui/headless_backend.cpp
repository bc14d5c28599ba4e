/*
 * Stands in for a terminal: plays a queued script of events, resizes and checks, and keeps the
 * written cells in memory. The input methods append steps and return the object, so that calls
 * chain. NextEvent and PollEvent later take the steps from the front through TakeStep, while
 * WriteCells fills the screen that RowText and Text read back.
 */
#include "tui/headless_backend.h"

#include "plant/cp866.h"
#include "tui/screen_glyph.h"

namespace tui {

HeadlessBackend::HeadlessBackend(Point size) : screen_(size) {}

HeadlessBackend& HeadlessBackend::Send(const Event& event) {
  Add(event);
  return *this;
}

HeadlessBackend& HeadlessBackend::Press(KeyCode key) { return Send(Event::KeyPress(key)); }

HeadlessBackend& HeadlessBackend::Type(std::string_view utf8) {
  // The whole text is converted before the first key is queued, so a text that fails leaves the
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

HeadlessBackend& HeadlessBackend::Then(std::function<void()> check) {
  Add(std::move(check));
  return *this;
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
  // Cut to the screen first, since At is then asked for existing cells only. Line breaks go
  // between rows, with none after the last.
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
  // Counts the cells asked for, including those that fell outside the screen.
  cellsWritten_ += static_cast<long>(cells.size());
}

std::optional<Event> HeadlessBackend::TakeStep() {
  Step step = std::move(script_.front().What);
  // The step leaves the queue before it runs, so a check may add further steps, and one that
  // throws is not run again.
  script_.pop_front();
  if (auto* event = std::get_if<Event>(&step)) return *event;
  if (auto* resize = std::get_if<Resize>(&step)) {
    // The screen changes when the step is taken, not when it is queued, so earlier steps still see
    // the old size.
    screen_.Reset(resize->Size);
    Event event;
    event.Kind = EventKind::Resize;
    return event;
  }
  std::get<std::function<void()>>(step)();
  return std::nullopt;
}

Event HeadlessBackend::NextEvent() {
  while (!script_.empty()) {
    if (std::optional<Event> event = TakeStep()) return *event;
  }
  // An empty script ends the loop that waits for input by an exception, where a real terminal
  // would block.
  throw ScriptRanOut();
}

std::optional<Event> HeadlessBackend::PollEvent() {
  // Stops at the first step without the mark, even if marked ones follow, so steps are never taken
  // out of order. NextEvent ignores the mark.
  while (!script_.empty() && script_.front().WhileBusy) {
    if (std::optional<Event> event = TakeStep()) return event;
  }
  return std::nullopt;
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
