/*
 * Connects the program to a terminal, with ncurses for output only. Cells go into the ncurses
 * screen and appear on Flush. Input bypasses ncurses: WaitForInput polls the terminal and the
 * signal descriptors, sends bytes through the decoder and queues events for the calls that fetch
 * them. A restore sequence stays armed while the program holds the terminal, and Suspend and
 * Resume must be paired around handing it to another program.
 */
#include "tui/ncurses_backend.h"

#ifndef NCURSES_WIDECHAR
// Must come before curses.h, which declares cchar_t and the wide-character calls only with it.
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tui/screen_glyph.h"
#include "tui/terminal_restore.h"
#include "tui/terminal_style.h"

namespace tui {

namespace {

// SGR mouse reports (1006) with button-event tracking (1002): presses,
// releases, drags and the wheel, at any column.
constexpr std::string_view kMouseOn = "\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l";

// Continues after partial writes and interrupted calls; any other error drops the rest silently.
void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno != EINTR) {
      return;
    }
  }
}

Event ResizeEvent() {
  Event event;
  event.Kind = EventKind::Resize;
  return event;
}

std::string_view LocaleCodeset() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr ? codeset : "";
}

// A terminfo string without its padding marks ("$<5>"), or "" when the
// terminal has no such capability.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // (char*)-1 is how the terminal database says "not a string capability".
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  std::string bytes;
  for (const char* p = value; *p != '\0'; ++p) {
    // "ab$<5>c" becomes "abc". A "$<" with no closing ">" is copied as it stands.
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    bytes += *p;
  }
  return bytes;
}

}  // namespace

// The order matters: the shell's terminal mode is saved before ncurses changes it, and the decoder
// takes the user's code set before the locale may be switched to UTF-8 for drawing.
NcursesBackend::NcursesBackend() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) ||
      tcgetattr(STDOUT_FILENO, &shellMode_) != 0) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  std::setlocale(LC_CTYPE, "");
  decoder_ = InputDecoder(InputCodeSet::Named(LocaleCodeset()));
  // The screen is drawn in UTF-8 whatever the locale says.
  if (LocaleCodeset() != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  // Armed before ncurses starts, so that it installs no handlers of its own.
  TerminalRestore::Arm(STDOUT_FILENO, shellMode_, kMouseOff);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    TerminalRestore::Disarm();
    throw std::runtime_error("unknown terminal type; set TERM");
  }
  set_term(screen_);
  // In raw mode keys such as Ctrl-C arrive as bytes instead of raising signals, and nonl keeps
  // Enter a carriage return. With keypad off ncurses leaves escape sequences alone, and
  // typeahead(-1) stops it from cutting a refresh short when input is waiting.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  typeahead(-1);
  if (has_colors() && start_color() == OK) {
    use_default_colors();
    colors_ = COLORS >= 16 ? 16 : 8;
  }
  // Armed a second time because the terminal's own reset strings can be read only after newterm.
  ArmRestore();
  WriteAll(kMouseOn);
}

NcursesBackend::~NcursesBackend() {
  WriteAll(kMouseOff);
  endwin();
  // Disarmed only after endwin, so an end in between still restores the terminal.
  TerminalRestore::Disarm();
  delscreen(screen_);
}

void NcursesBackend::ArmRestore() {
  const std::string reset =
      std::string(kMouseOff) + Capability("sgr0") + Capability("cnorm") + Capability("rmcup");
  TerminalRestore::Arm(STDOUT_FILENO, shellMode_, reset);
}

Point NcursesBackend::Size() const { return {getmaxx(stdscr), getmaxy(stdscr)}; }

// Allots colour pairs on first use; foreground 7 on background 1 has slot 7 * 16 + 1 = 113. A slot
// of 0 means none yet. When no pair can be made the result is 0, the terminal's default colours,
// and the next call tries again.
short NcursesBackend::PairFor(int foreground, int background) {
  short& pair = pairs_[static_cast<std::size_t>(foreground * 16 + background)];
  if (pair == 0 && nextPair_ < COLOR_PAIRS &&
      init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background)) == OK) {
    pair = nextPair_++;
  }
  return pair;
}

void NcursesBackend::WriteCells(Point at, std::span<const Cell> cells) {
  const Point size = Size();
  if (at.Y < 0 || at.Y >= size.Y) return;
  // Cuts off cells outside the screen. Ten cells at X = -3 skip the first 3 and start at column 0
  // with at most 7 left.
  const int first = std::max(0, -at.X);
  const int startX = at.X + first;
  const int count = std::min(static_cast<int>(cells.size()) - first, size.X - startX);
  if (count <= 0) return;
  std::vector<cchar_t> row(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells[static_cast<std::size_t>(first + i)];
    const TerminalStyle style = StyleFor(cell.Attr, colors_);
    attr_t attributes = A_NORMAL;
    if (style.Bold) attributes |= A_BOLD;
    if (style.Reverse) attributes |= A_REVERSE;
    if (style.Underline) attributes |= A_UNDERLINE;
    const short pair = colors_ > 0 ? PairFor(style.Foreground, style.Background) : 0;
    const wchar_t glyph[2] = {static_cast<wchar_t>(ScreenGlyph(cell.Char)), L'\0'};
    setcchar(&row[static_cast<std::size_t>(i)], glyph, attributes, pair, nullptr);
  }
  mvadd_wchnstr(at.Y, startX, row.data(), count);
}

void NcursesBackend::Flush() {
  const Point size = Size();
  if (cursor_ && cursor_->X >= 0 && cursor_->Y >= 0 && cursor_->X < size.X && cursor_->Y < size.Y) {
    // The refresh leaves the terminal's cursor where the window's cursor is, so the move has to
    // come first.
    move(cursor_->Y, cursor_->X);
    curs_set(1);
  } else {
    curs_set(0);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

Event NcursesBackend::NextEvent() {
  while (events_.empty()) WaitForInput(std::nullopt);
  return TakeEvent();
}

std::optional<Event> NcursesBackend::NextEventUntil(Millis deadline) {
  // Queued events are returned even after the deadline; the time is checked only when the queue is
  // empty. The loop is needed because a wait can end without an event, for instance after half a
  // sequence.
  while (events_.empty()) {
    if (SteadyNow() >= deadline) return std::nullopt;
    WaitForInput(deadline);
  }
  return TakeEvent();
}

std::optional<Event> NcursesBackend::PollEvent() {
  // A limit of now makes the poll return at once.
  if (events_.empty()) WaitForInput(SteadyNow());
  if (events_.empty()) return std::nullopt;
  return TakeEvent();
}

Event NcursesBackend::TakeEvent() {
  const Event event = events_.front();
  events_.pop_front();
  return event;
}

// Waits once, until the caller's limit or the decoder's deadline, whichever is earlier, and may
// queue nothing. If Esc came at 1000 its deadline is 1025, so at 1005 the timeout is 20 ms even
// with a limit of 1100. With neither, -1 waits indefinitely.
void NcursesBackend::WaitForInput(std::optional<Millis> limit) {
  std::optional<Millis> until = decoder_.Deadline();
  if (limit && (!until || *limit < *until)) until = limit;
  int timeout = -1;
  if (until) timeout = static_cast<int>(std::max<Millis::rep>(0, (*until - SteadyNow()).count()));
  // poll ignores negative descriptors. A terminal that has hung up would otherwise be reported
  // ready every time and the wait would spin.
  pollfd fds[3] = {{terminalGone_ ? -1 : STDIN_FILENO, POLLIN, 0},
                   {resizeSignal_.Fd(), POLLIN, 0},
                   {endSignal_ ? endSignal_->Fd() : -1, POLLIN, 0}};
  const int ready = poll(fds, 3, timeout);
  if (ready < 0) return;  // interrupted: look again
  if ((fds[2].revents & POLLIN) != 0) {
    if (const int signal = endSignal_->Take()) events_.push_back(Event::EndRequestBy(signal));
  }
  if ((fds[1].revents & POLLIN) != 0 && resizeSignal_.Take()) {
    FollowTerminalSize();
    events_.push_back(ResizeEvent());
  }
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    ReadInput();
  } else if (ready == 0) {
    // Expires only when nothing was ready, so bytes that have already arrived can still complete a
    // sequence before its Esc counts as a lone key.
    Append(decoder_.Expire(SteadyNow()));
  }
}

// A count of 0 or a real error means the terminal is lost; an interrupted or empty read just
// returns.
void NcursesBackend::ReadInput() {
  char buffer[4096];
  const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
  if (count > 0) {
    Append(decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), SteadyNow()));
    return;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // The terminal is gone: end as a hang-up would end the program.
  if (endSignal_) {
    terminalGone_ = true;
    events_.push_back(Event::EndRequestBy(SIGHUP));
    return;
  }
  TerminalRestore::RestoreNow();
  raise(SIGHUP);
  // Reached only if the raised signal did not end the process; the status follows the shell's 128
  // + signal convention.
  std::_Exit(128 + SIGHUP);
}

void NcursesBackend::Append(const std::vector<Event>& events) {
  events_.insert(events_.end(), events.begin(), events.end());
}

void NcursesBackend::DeliverEndSignals() {
  if (!endSignal_) endSignal_.emplace();
}

// Returns true only when the size changed. A failed query or a zero size keeps the old one. The
// full redraw is requested even for an unchanged size.
bool NcursesBackend::FollowTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return false;
  }
  const bool changed = size.ws_row != LINES || size.ws_col != COLS;
  if (changed) resizeterm(size.ws_row, size.ws_col);
  // The terminal may have reflowed or cut what it showed.
  clearok(curscr, TRUE);
  return changed;
}

void NcursesBackend::Suspend() {
  WriteAll(kMouseOff);
  endwin();
  // The terminal is no longer this program's to reset until Resume arms the restore again.
  TerminalRestore::Disarm();
}

void NcursesBackend::Resume() {
  clearok(curscr, TRUE);
  doupdate();  // back in the program's mode, the last screen drawn again
  ArmRestore();
  WriteAll(kMouseOn);
  // Bytes of a sequence begun before the suspension must not join the new input.
  decoder_.Reset();
  if (FollowTerminalSize()) events_.push_back(ResizeEvent());
}

}  // namespace tui
