// The application: the root group over the whole screen, holding the menu
// bar (top row), the desktop and the status line (bottom row). It reads
// events from a Backend and runs the one event loop (RunModal) that serves
// the application itself, modal dialogs and the open menu; before waiting
// for each event it repaints the view tree into a screen buffer and sends
// the back end only the cells that changed. Every frame draws the whole
// tree: no view has to say when its drawing changes.
//
// A program derives from it and replaces HandleEvent (calling this one
// first, then looking at what is left), BuildMenuBar and BuildStatusLine.
// Construct, then Run() (Init() builds the bars; Run and ExecView call it
// when it has not run yet).
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "tui/backend.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/esc_route.h"
#include "tui/group.h"
#include "tui/menu_bar.h"
#include "tui/screen_buffer.h"
#include "tui/status_line.h"
#include "tui/status_notice.h"
#include "tui/transfer_data.h"
#include "tui/window.h"

namespace tui {

class Application : public Group {
 public:
  // The screen the views are laid out for; on a smaller one the top row
  // says so until the terminal grows.
  static constexpr Point kScreenSize{80, 25};

  explicit Application(Backend& backend);

  void Init();
  // Runs the application's own loop until command Quit.
  void Run();

  // Runs a dialog modally on the desktop and returns the command that ended
  // it (Ok or Cancel). Keys and clicks that came before it shows are dropped,
  // never taken as its answer. With a record: the dialog is filled from it first,
  // and read back into it unless the result is Cancel. The focus returns to
  // where it was, and the dialog and its controls are released.
  Command ExecView(std::unique_ptr<Dialog> dialog, TransferData* record = nullptr);
  // Runs a window modally on the desktop in the same way, until it ends its
  // run itself (EndModal); returns the command it ended with.
  Command ExecWindow(std::unique_ptr<Window> window);
  // Opens the menu bar on a submenu and runs it modally; a chosen item's
  // command is posted for the application's loop.
  void ExecMenu(int submenu = 0);

  // A passing notice at the status line's right end (tui/status_notice.h).
  void ShowNotice(StatusNotice notice);

  // An event to handle before the next one from the back end.
  void PostEvent(const Event& event);

  // For work that runs outside the loop (a long calculation): draws the
  // screen now, and takes an event that has already arrived from the back
  // end without waiting (a terminal resize is followed on the way, and a
  // request to end goes to OnEndRequest as in the loop).
  void DrawNow();
  std::optional<Event> PollEvent();
  // Drops every event that has already arrived, without waiting and without
  // handling any: a request to end among them is kept for the next look at
  // the events (PollEvent or the loop), so that this can run where nothing
  // may be thrown (a destructor).
  void DropArrivedEvents();

  // The time on the back end's clock.
  Millis Now() const { return backend_.Now(); }

  Desktop& GetDesktop() { return *desktop_; }
  MenuBar* GetMenuBar() { return menuBar_; }
  StatusLine* GetStatusLine() { return statusLine_; }

  // Hands the terminal to another program and takes it back; Resume repaints
  // the whole screen.
  void Suspend();
  void Resume();

  // Quit ends the run once CanQuit agrees, Menu opens the menu bar, Ctrl-W
  // is Close; the rest passes on.
  void HandleEvent(Event& event) override;

 protected:
  // Asked before command Quit ends the run; false keeps the program running.
  virtual bool CanQuit() { return true; }
  // Command Help in a modal run (F1 in a dialog): the help for `modal`, the
  // view running, which is run again once this returns. This one shows none.
  virtual void ShowHelp(const View& modal);
  // The back end passed on a request to end (an end signal), whichever
  // loop is running. This one throws EndRequested with nothing to report; a
  // program that has something to keep does it first.
  virtual void OnEndRequest(int signal);

  virtual std::unique_ptr<MenuBar> BuildMenuBar(Rect bounds);
  virtual std::unique_ptr<StatusLine> BuildStatusLine(Rect bounds);

 private:
  Command RunModal(View& view);
  // Inserts the window on the desktop, runs it modally and takes it out
  // again; the focus returns to where it was. The window, taken out, is
  // handed back for what the caller reads of it.
  std::pair<Command, std::unique_ptr<View>> RunOnDesktop(std::unique_ptr<Window> window);
  // In a modal run of a help context other than Desktop, the status line
  // takes its keys and the clicks on it first.
  void OfferToStatusLine(Event& event, const View& modal);
  // The next event, or nothing when the Esc route ran out first.
  std::optional<Event> NextEvent();
  // The Esc route of the application's own loop: a digit after an unused Esc
  // becomes F1..F10.
  void RouteKey(Event& event);
  void NoteUnusedEsc(const Event& before, const Event& after);
  // The status line's hint: the armed Esc route, the keys of a window that
  // moves from the keyboard, or the notice.
  void ShowHint();
  // The help context whose keys the status line shows: the modal view's, or
  // Busy while a window of work going on is the desktop's current one.
  std::uint16_t ShownContext() const;
  void Repaint();
  void FollowTerminalSize();
  static Rect MenuBarBounds(Point size);
  static Rect StatusLineBounds(Point size);
  static Rect DesktopBounds(Point size);

  Backend& backend_;
  Desktop* desktop_ = nullptr;
  MenuBar* menuBar_ = nullptr;
  StatusLine* statusLine_ = nullptr;
  View* modalView_ = nullptr;
  bool initialized_ = false;
  bool fullRepaint_ = true;
  std::deque<Event> posted_;
  int endPending_ = 0;  // the signal of a request to end that DropArrivedEvents kept
  EscRoute escRoute_;
  NoticeSlot notice_;
  ScreenBuffer frame_;
  ScreenBuffer shown_;
};

// The application at the root of the tree that holds `view`: what a view
// needs to run a dialog of its own. The view must be inserted.
Application& OwningApplication(View& view);

}  // namespace tui
