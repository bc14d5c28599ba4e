/*
 * Runs the event loop and redraws the screen from the view tree. RunModal asks NextEvent for an
 * event, lets the notice, the Esc route and, for a dialog or menu, the status line see it, and
 * hands it to the modal view until that view has a result. Dialogs, windows and menus are nested
 * RunModal calls, with modalView_ naming the innermost. NextEvent repaints before it waits, so
 * handlers change views and leave the drawing to the loop. End requests go to OnEndRequest, which
 * throws through all the nested loops.
 */
#include "tui/application.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "text/cp866.h"
#include "tui/end_requested.h"
#include "tui/window.h"

namespace tui {

namespace {

constexpr Color kTooSmallColor = 0x4F;  // white on red

// Restores a value when a scope ends, also by an exception.
template <class T>
class Restore {
 public:
  // saved_ takes the old value before the body writes the new one. The place must outlive this
  // object, which writes to it at the end.
  Restore(T& place, T value) : place_(place), saved_(place) { place_ = value; }
  ~Restore() { place_ = saved_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& place_;
  T saved_;
};

}  // namespace

Application::Application(Backend& backend)
    : Group({0, 0, backend.Size().X, backend.Size().Y}), backend_(backend) {
  desktop_ = Insert(std::make_unique<Desktop>(DesktopBounds(backend.Size())));
  SetFocusedState(true);
}

Rect Application::MenuBarBounds(Point size) { return {0, 0, size.X, std::min(size.Y, 1)}; }

Rect Application::StatusLineBounds(Point size) {
  return {0, std::max(size.Y - 1, 0), size.X, size.Y};
}

// On 25 rows the desktop has rows 1 to 23, between menu bar and status line. On a single row top
// and bottom are both 1, which makes it empty rather than negative in height.
Rect Application::DesktopBounds(Point size) {
  const int top = std::min(size.Y, 1);
  return {0, top, size.X, std::max(size.Y - 1, top)};
}

std::unique_ptr<MenuBar> Application::BuildMenuBar(Rect bounds) {
  return std::make_unique<MenuBar>(bounds, std::vector<Submenu>{});
}

std::unique_ptr<StatusLine> Application::BuildStatusLine(Rect bounds) {
  return std::make_unique<StatusLine>(bounds, std::vector<StatusDef>{});
}

// Run, RunOnDesktop and ExecMenu each call this, so a dialog may run before Run does; the flag
// keeps the bars from being inserted twice. A null from a builder leaves that bar out.
void Application::Init() {
  if (initialized_) return;
  initialized_ = true;
  const Point size = backend_.Size();
  if (auto menuBar = BuildMenuBar(MenuBarBounds(size))) menuBar_ = Insert(std::move(menuBar));
  if (auto statusLine = BuildStatusLine(StatusLineBounds(size))) {
    statusLine_ = Insert(std::move(statusLine));
  }
}

void Application::Run() {
  Init();
  RunModal(*this);
}

Command Application::RunModal(View& view) {
  Restore<View*> modal(modalView_, &view);
  while (true) {
    // Checked before waiting, so a result set while the last event was handled ends the loop
    // without needing another event.
    if (auto result = view.TakeModalResult()) return *result;
    std::optional<Event> next = NextEvent();
    if (next && next->Kind == EventKind::Key && next->Key == Key::Esc) {
      escRoute_.EscTyped(backend_.Now());
    } else if (next && (next->Kind == EventKind::Key || next->Kind == EventKind::Mouse)) {
      escRoute_.OtherTyped();
    }
    if (!next) {
      // The wait may end for the notice while the Esc route still runs.
      if (!escRoute_.IsArmed(backend_.Now())) escRoute_.Disarm();
    } else if (next->Kind == EventKind::Resize) {
      FollowTerminalSize();
    } else if (next->Kind == EventKind::EndRequest) {
      OnEndRequest(next->Signal);
    } else if (&view == this) {
      // Only the application's own loop has the Esc route and the notice's
      // keys: in a dialog or the open menu, Esc closes it and digits are typed.
      Event event = *next;
      // A command from the notice replaces the event, and RouteKey then leaves it alone, as it is
      // neither key nor mouse.
      if (const auto command = notice_.Take(event, backend_.Now())) {
        event = Event::CommandEvent(*command);
      }
      RouteKey(event);
      // HandleEvent may clear the event, so a copy keeps which key it was for NoteUnusedEsc.
      const Event before = event;
      view.HandleEvent(event);
      NoteUnusedEsc(before, event);
    } else {
      notice_.Take(*next, backend_.Now());
      Event event = *next;
      OfferToStatusLine(event, view);
      view.HandleEvent(event);
      if (event.Kind == EventKind::Command && event.Cmd == Cmd::Help) {
        event.Clear();
        ShowHelp(view);
      }
    }
  }
}

void Application::OfferToStatusLine(Event& event, const View& modal) {
  if (statusLine_ == nullptr || modal.HelpContext() == Context::Desktop) return;
  if (event.Kind == EventKind::Key ||
      (event.Kind == EventKind::Mouse && statusLine_->ContainsScreenPoint(event.Mouse.Where))) {
    statusLine_->HandleEvent(event);
  }
}

void Application::ShowHelp(const View&) {}

void Application::RouteKey(Event& event) {
  if (event.Kind == EventKind::Key) {
    const bool armed = escRoute_.IsArmed(backend_.Now());
    if (event.Key == Key::Esc && armed) return;  // the second Esc disarms it below
    event.Key = escRoute_.Take(event.Key, backend_.Now());
  } else if (event.Kind == EventKind::Mouse) {
    escRoute_.Disarm();
  }
}

// An Esc that no view used is reported to the route as unused; an Esc that a view did handle ends
// the route instead.
void Application::NoteUnusedEsc(const Event& before, const Event& after) {
  if (before.Kind == EventKind::Key && before.Key == Key::Esc && !after.IsHandled()) {
    escRoute_.UnusedEsc(backend_.Now());
  } else if (before.Kind == EventKind::Key && before.Key == Key::Esc) {
    escRoute_.Disarm();
  }
}

// Shows one hint, the first that applies: the Esc route, then a window being moved by keyboard,
// then the notice. Repaint calls this for each frame, so a hint goes with the first frame after
// its reason ends.
void Application::ShowHint() {
  if (statusLine_ == nullptr) return;
  std::optional<std::string> hint;
  const Window* active = desktop_->ActiveWindow();
  if (escRoute_.WasArmed() && escRoute_.IsArmed(backend_.Now())) {
    hint = Cp866("Esc: цифра = F1..F10");
  } else if (active != nullptr && active->IsMovingByKeyboard()) {
    hint = Cp866("Стрелки, Shift+стрелки, Enter, Esc");
  } else if (const StatusNotice* notice = notice_.Shown(backend_.Now())) {
    hint = notice->Text;
  }
  statusLine_->SetHint(std::move(hint));
  statusLine_->SetContext(ShownContext());
}

std::uint16_t Application::ShownContext() const {
  if (modalView_ != nullptr && modalView_ != this) return modalView_->HelpContext();
  const View* current = desktop_->Current();
  if (current != nullptr && current->HelpContext() == Context::Busy) return Context::Busy;
  return Context::Desktop;
}

// The record is written back for every result but Cancel, which leaves the caller's data as it
// was.
Command Application::ExecView(std::unique_ptr<Dialog> dialog, TransferData* record) {
  if (record != nullptr) dialog->SetData(*record);
  const Dialog& running = *dialog;
  // The binding taken looks unused but owns the dialog once it has left the desktop; without it
  // the reference running would dangle at GetData.
  const auto [result, taken] = RunOnDesktop(std::move(dialog));
  if (record != nullptr && result != Cmd::Cancel) *record = running.GetData();
  return result;
}

Command Application::ExecWindow(std::unique_ptr<Window> window) {
  return RunOnDesktop(std::move(window)).first;
}

std::pair<Command, std::unique_ptr<View>> Application::RunOnDesktop(
    std::unique_ptr<Window> window) {
  Init();
  // Input typed before the window was there must not answer it.
  backend_.DropTypedAhead();
  View* previous = desktop_->Current();
  Window* running = desktop_->Insert(std::move(window));
  // Takes the window out again however the run ends.
  struct TakeOut {
    Desktop& From;
    Window* What = nullptr;
    bool Taken = false;
    ~TakeOut() {
      if (!Taken) From.Remove(What);
    }
  } takeOut{*desktop_, running};
  const Command result = RunModal(*running);
  std::unique_ptr<View> taken = desktop_->Remove(running);
  takeOut.Taken = true;
  // The run may have closed the previously current window, so its old pointer is just compared
  // with the children, not dereferenced.
  const auto& windows = desktop_->Children();
  if (std::any_of(windows.begin(), windows.end(),
                  [previous](const auto& child) { return child.get() == previous; })) {
    desktop_->SetCurrent(previous);
  }
  return {result, std::move(taken)};
}

void Application::ExecMenu(int submenu) {
  Init();
  if (menuBar_ == nullptr || menuBar_->Submenus().empty()) return;
  menuBar_->Open(submenu);
  const Command chosen = RunModal(*menuBar_);
  menuBar_->Close();
  // The command is posted, not handled here, so it reaches the loop that called the menu after the
  // menu has closed. 0 stands for no choice.
  if (chosen != 0) PostEvent(Event::CommandEvent(chosen));
}

void Application::ShowNotice(StatusNotice notice) {
  notice_.Set(std::move(notice), backend_.Now());
}

void Application::PostEvent(const Event& event) { posted_.push_back(event); }

void Application::DrawNow() { Repaint(); }

// For work that polls between its steps: resizes and end requests are dealt with here, and the
// caller gets other input or nothing. Since OnEndRequest throws, this call can too. Posted events
// are not looked at; they wait for NextEvent.
std::optional<Event> Application::PollEvent() {
  if (const int signal = std::exchange(endPending_, 0)) OnEndRequest(signal);
  std::optional<Event> event = backend_.PollEvent();
  while (event && (event->Kind == EventKind::Resize || event->Kind == EventKind::EndRequest)) {
    if (event->Kind == EventKind::Resize)
      FollowTerminalSize();
    else
      OnEndRequest(event->Signal);
    event = backend_.PollEvent();
  }
  return event;
}

// Throws away waiting input but still follows resizes. The first end signal is kept in
// endPending_, where 0 means none, and the next PollEvent or NextEvent acts on it.
void Application::DropArrivedEvents() {
  while (const std::optional<Event> event = backend_.PollEvent()) {
    if (event->Kind == EventKind::Resize) {
      FollowTerminalSize();
    } else if (event->Kind == EventKind::EndRequest && endPending_ == 0) {
      endPending_ = event->Signal;
    }
  }
}

void Application::HandleEvent(Event& event) {
  // Ctrl-W closes the active window: a key that every terminal delivers.
  if (event.Kind == EventKind::Key && event.Key == Key::CtrlW)
    event = Event::CommandEvent(Cmd::Close);
  // The views go first; a command they handled no longer arrives as one below.
  Group::HandleEvent(event);
  if (event.Kind != EventKind::Command) return;
  if (event.Cmd == Cmd::Quit) {
    event.Clear();
    // This sets the modal result, which RunModal picks up at the top of its next turn.
    if (CanQuit()) EndModal(Cmd::Quit);
  } else if (event.Cmd == Cmd::Menu) {
    const int submenu = menuBar_ != nullptr ? menuBar_->TakeRequestedSubmenu().value_or(0) : 0;
    event.Clear();
    ExecMenu(submenu);
  }
}

// The exception unwinds every nested RunModal; on the way Restore resets modalView_ and TakeOut
// removes the open windows.
void Application::OnEndRequest(int signal) { throw EndRequested(signal, ""); }

void Application::Suspend() { backend_.Suspend(); }

void Application::Resume() {
  backend_.Resume();
  // The terminal may show something else by now, so the next Repaint must not rely on shown_.
  fullRepaint_ = true;
}

std::optional<Event> Application::NextEvent() {
  if (const int signal = std::exchange(endPending_, 0)) return Event::EndRequestBy(signal);
  // Posted events are returned without a repaint, so a chain of them is drawn once, when the queue
  // is empty.
  if (!posted_.empty()) {
    Event event = posted_.front();
    posted_.pop_front();
    return event;
  }
  Repaint();
  std::optional<Millis> deadline = escRoute_.Deadline();
  if (const auto noticeEnds = notice_.Deadline()) {
    // The earlier deadline wins: with the Esc route ending at 500 and the notice at 2000, the wait
    // ends at 500 and the next turn repaints the hint.
    deadline = deadline ? std::min(*deadline, *noticeEnds) : *noticeEnds;
  }
  if (deadline) return backend_.NextEventUntil(*deadline);
  return backend_.NextEvent();
}

void Application::FollowTerminalSize() {
  const Point size = backend_.Size();
  SetBounds({0, 0, size.X, size.Y});
  desktop_->SetBounds(DesktopBounds(size));
  if (menuBar_ != nullptr) menuBar_->SetBounds(MenuBarBounds(size));
  if (statusLine_ != nullptr) statusLine_->SetBounds(StatusLineBounds(size));
}

void Application::Repaint() {
  const Point size = backend_.Size();
  // The size is compared here as well, because DrawNow can paint before a resize event has been
  // read.
  if (Bounds() != Rect{0, 0, size.X, size.Y}) FollowTerminalSize();
  ShowHint();
  frame_.Reset(size);
  Canvas canvas(frame_, {0, 0}, {0, 0, size.X, size.Y});
  Draw(canvas);
  if (size.Y > 0 && (size.X < kScreenSize.X || size.Y < kScreenSize.Y)) {
    // What fits is drawn; the top row, over the menu bar, says what the
    // screen lacks (the status line keeps its keys).
    RowBuffer row(size.X, {' ', kTooSmallColor});
    row.PutText(1,
                Cp866("Экран мал: нужно не менее 80 x 25, сейчас ") + std::to_string(size.X) +
                    " x " + std::to_string(size.Y),
                kTooSmallColor);
    canvas.WriteRow(0, row);
  }
  // Emptying the record of what is shown must come before SendChanges, which compares the new
  // frame with it.
  if (fullRepaint_) shown_.Reset({0, 0});
  fullRepaint_ = false;
  frame_.SendChanges(shown_, backend_);

  const View& focusRoot = modalView_ != nullptr ? *modalView_ : *this;
  std::optional<Point> cursor = focusRoot.CursorPosition();
  // The view gives the cursor in its own coordinates: (3, 1) in a view whose origin is (10, 5)
  // becomes (13, 6) on the screen. A position outside the frame is dropped.
  if (cursor) cursor = *cursor + focusRoot.ScreenOrigin();
  if (cursor && !frame_.Contains(*cursor)) cursor.reset();
  backend_.SetCursor(cursor);
  backend_.Flush();
}

// Climbs the owners to the root, so the view must already be inserted in an application's tree; in
// its own constructor a view has no owner yet.
Application& OwningApplication(View& view) {
  View* root = &view;
  while (root->Owner() != nullptr) root = root->Owner();
  auto* app = dynamic_cast<Application*>(root);
  assert(app != nullptr && "the view is not in an application's tree");
  return *app;
}

}  // namespace tui
