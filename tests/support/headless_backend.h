// A back end for tests: a screen of any size in memory, fed from a script of
// events and checks. A check runs when the loop asks for the next event,
// after the screen was flushed, so it sees what the user would see. When the
// script runs out while a loop still waits, NextEvent throws ScriptRanOut.
// Steps scripted between WhileBusy(true) and WhileBusy(false) happen while
// the program works outside the loop: PollEvent takes them, running their
// checks; it never takes a step scripted otherwise.
//
//   screen.Press(Key::F6).Type("3").Press(Key::Enter).Then([&] {
//     EXPECT_EQ(screen.RowText(4), "...");
//   });
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "tui/backend.h"
#include "tui/screen_buffer.h"

namespace tui {

class ScriptRanOut : public std::runtime_error {
 public:
  ScriptRanOut() : std::runtime_error("script ran out while waiting for an event") {}
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Point size = {80, 25});

  // The script, in order.
  HeadlessBackend& Press(KeyCode key);
  // Typed text in UTF-8, one key event per character in code page 866;
  // std::invalid_argument when a character has no code page 866 form.
  HeadlessBackend& Type(std::string_view utf8);
  // A press and a release of the left button at a screen cell.
  HeadlessBackend& Click(Point at);
  HeadlessBackend& MouseDown(Point at);
  HeadlessBackend& MouseUp(Point at);
  HeadlessBackend& DragTo(Point at);
  HeadlessBackend& WheelUp(Point at);
  HeadlessBackend& WheelDown(Point at);
  // The terminal takes a new size (the back end's size changes when the
  // event is delivered).
  HeadlessBackend& ResizeTo(Point size);
  HeadlessBackend& Send(const Event& event);
  // Time passes on the back end's clock (Now()) before the next step.
  HeadlessBackend& Wait(Millis time);
  HeadlessBackend& Then(std::function<void()> check);
  HeadlessBackend& WhileBusy(bool busy);
  bool ScriptDone() const { return script_.empty(); }

  // What the screen shows.
  std::string RowText(int y) const;   // UTF-8, through ScreenGlyph
  std::string Text(Rect area) const;  // rows joined by '\n'
  Cell CellAt(Point at) const { return screen_.At(at); }
  Color ColorAt(Point at) const { return screen_.At(at).Attr; }
  std::optional<Point> Cursor() const { return cursor_; }

  // Counters for the tests.
  long CellsWritten() const { return cellsWritten_; }
  int SuspendCount() const { return suspends_; }
  int ResumeCount() const { return resumes_; }
  bool IsSuspended() const { return suspended_; }

  // Backend.
  Point Size() const override { return screen_.Size(); }
  void WriteCells(Point at, std::span<const Cell> cells) override;
  void SetCursor(std::optional<Point> at) override { cursor_ = at; }
  void Flush() override {}
  Event NextEvent() override;
  std::optional<Event> NextEventUntil(Millis deadline) override;
  Millis Now() const override { return now_; }
  std::optional<Event> PollEvent() override;
  // The keys and clicks scripted while busy that come next, up to the
  // first other step.
  void DropTypedAhead() override;
  void Suspend() override;
  void Resume() override;

 private:
  struct Resize {
    Point Size;
  };
  struct Pause {
    Millis Time;
  };
  using Step = std::variant<Event, Resize, Pause, std::function<void()>>;
  struct ScriptedStep {
    Step What;
    bool WhileBusy = false;
  };
  void Add(Step step);
  // Takes the first step: its event; nothing after a check, or after a
  // pause, which sets `reached` when the clock reached `deadline`.
  std::optional<Event> TakeStep(Millis deadline, bool& reached);

  ScreenBuffer screen_;
  std::optional<Point> cursor_;
  std::deque<ScriptedStep> script_;
  bool busy_ = false;
  Millis now_{0};
  long cellsWritten_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
  bool suspended_ = false;
};

}  // namespace tui
