#include "terminal/terminal_backend.h"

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

#include "terminal/terminal_restore.h"
#include "tui/screen_glyph.h"

namespace tui {

namespace {

// SGR mouse reports (1006) with button-event tracking (1002): presses,
// releases, drags and the wheel, at any column.
constexpr std::string_view kMouseOn = "\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l";

// Set to any value, it keeps the terminal's own 16 colours on a terminal
// with 256 colours instead of the PC palette.
constexpr const char* kKeepPalette = "BATCHPLAN_TERMINAL_PALETTE";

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

terminal::TerminalCaps LoadCaps() {
  const char* term = std::getenv("TERM");
  const std::string name = term != nullptr ? term : "";
  terminal::TerminalCaps caps = terminal::TerminalCaps::Load(name);
  if (!caps.CanAddressCursor()) {
    throw std::runtime_error("терминал (TERM=" + name +
                             ") не может перемещать курсор; нужен полноэкранный терминал");
  }
  return caps;
}

}  // namespace

TerminalBackend::TerminalBackend() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) ||
      tcgetattr(STDOUT_FILENO, &shellMode_) != 0) {
    throw std::runtime_error("стандартный ввод и вывод должны быть терминалом");
  }
  std::setlocale(LC_CTYPE, "");
  decoder_ = InputDecoder(InputCodeSet::Named(LocaleCodeset()));
  terminal::TerminalCaps caps = LoadCaps();
  const terminal::ColorDepth depth = terminal::DepthFor(caps.Colors, std::getenv("COLORTERM"),
                                                        std::getenv(kKeepPalette) != nullptr);
  terminal::GlyphSet glyphs(ScreenGlyph, LocaleCodeset(), caps.LineDrawingPairs);
  writer_.emplace(std::move(caps), std::move(glyphs), depth);
  writer_->Resize(80, 24);
  FollowTerminalSize();
  TakeTerminal();
}

TerminalBackend::~TerminalBackend() {
  TerminalRestore::RestoreNow();
  TerminalRestore::Disarm();
}

void TerminalBackend::TakeTerminal() {
  ArmRestore();
  termios raw = shellMode_;
  cfmakeraw(&raw);
  tcsetattr(STDOUT_FILENO, TCSANOW, &raw);
  const terminal::TerminalCaps& caps = writer_->Caps();
  WriteAll(caps.AlternateScreenOn + caps.LineDrawingEnable + std::string(kMouseOn));
}

void TerminalBackend::ArmRestore() {
  // Leaves the cursor shown, in the normal attributes: on the bottom line
  // before the alternate screen goes; on a terminal without one, which
  // would keep what was drawn, at the top of the screen cleared.
  const terminal::TerminalCaps& caps = writer_->Caps();
  const std::string leave = caps.AlternateScreenOff.empty() && !caps.Clear.empty()
                                ? caps.Clear
                                : terminal::Format(caps.CursorAddress, writer_->Height() - 1, 0);
  const std::string reset = std::string(kMouseOff) + caps.LineDrawingOff + caps.Reset + leave +
                            caps.CursorNormal + caps.AlternateScreenOff;
  TerminalRestore::Arm(STDOUT_FILENO, shellMode_, reset);
}

void TerminalBackend::WriteCells(Point at, std::span<const Cell> cells) {
  writer_->Put({at.X, at.Y}, cells);
}

void TerminalBackend::SetCursor(std::optional<Point> at) {
  if (at) {
    writer_->SetCursor(terminal::Position{at->X, at->Y});
  } else {
    writer_->SetCursor(std::nullopt);
  }
}

void TerminalBackend::Flush() { WriteAll(writer_->Frame()); }

Event TerminalBackend::NextEvent() {
  while (events_.empty()) WaitForInput(std::nullopt);
  return TakeEvent();
}

std::optional<Event> TerminalBackend::NextEventUntil(Millis deadline) {
  while (events_.empty()) {
    if (SteadyNow() >= deadline) return std::nullopt;
    WaitForInput(deadline);
  }
  return TakeEvent();
}

std::optional<Event> TerminalBackend::PollEvent() {
  if (events_.empty()) WaitForInput(SteadyNow());
  if (events_.empty()) return std::nullopt;
  return TakeEvent();
}

void TerminalBackend::DropTypedAhead() {
  if (!terminalGone_) tcflush(STDIN_FILENO, TCIFLUSH);
  while (const std::optional<Millis> deadline = decoder_.Deadline()) WaitForInput(*deadline);
  std::erase_if(events_, [](const Event& event) {
    return event.Kind == EventKind::Key || event.Kind == EventKind::Mouse;
  });
}

Event TerminalBackend::TakeEvent() {
  const Event event = events_.front();
  events_.pop_front();
  return event;
}

void TerminalBackend::WaitForInput(std::optional<Millis> limit) {
  std::optional<Millis> until = decoder_.Deadline();
  if (limit && (!until || *limit < *until)) until = limit;
  int timeout = -1;
  if (until) timeout = static_cast<int>(std::max<Millis::rep>(0, (*until - SteadyNow()).count()));
  pollfd fds[2] = {{terminalGone_ ? -1 : STDIN_FILENO, POLLIN, 0},
                   {signalWake_.ReadFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout);
  if (ready < 0) return;  // interrupted: look again
  if ((fds[1].revents & POLLIN) != 0) TakeSignals();
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    ReadInput();
  } else if (ready == 0) {
    Append(decoder_.Expire(SteadyNow()));
  }
}

void TerminalBackend::TakeSignals() {
  signalWake_.Drain();
  if (const int signal = endSignal_ ? endSignal_->Take() : 0) {
    events_.push_back(Event::EndRequestBy(signal));
  }
  if (stopSignal_.Take()) {
    // Stopped as the shell's job would be by the stop key, with the
    // terminal as the program found it.
    Suspend();
    raise(SIGSTOP);
  }
  if (continueSignal_.Take()) Resume();
  if (resizeSignal_.Take()) {
    FollowTerminalSize();
    events_.push_back(ResizeEvent());
  }
}

void TerminalBackend::ReadInput() {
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
  std::_Exit(128 + SIGHUP);
}

void TerminalBackend::Append(const std::vector<Event>& events) {
  // One by one: a range inserted into an empty deque takes a new block.
  for (const Event& event : events) events_.push_back(event);
}

void TerminalBackend::DeliverEndSignals() {
  if (!endSignal_) endSignal_.emplace(signalWake_.WriteFd());
}

bool TerminalBackend::FollowTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return false;
  }
  // The terminal may have reflowed or cut what it showed: everything is
  // drawn again, at the old size too.
  const bool changed = size.ws_row != writer_->Height() || size.ws_col != writer_->Width();
  if (changed) {
    writer_->Resize(size.ws_col, size.ws_row);
  } else {
    writer_->Invalidate();
  }
  return changed;
}

void TerminalBackend::Suspend() {
  TerminalRestore::RestoreNow();
  TerminalRestore::Disarm();
}

void TerminalBackend::Resume() {
  TakeTerminal();
  writer_->Invalidate();
  const bool resized = FollowTerminalSize();
  if (resized) {
    events_.push_back(ResizeEvent());
  } else {
    Flush();  // back in the program's mode, the last screen drawn again
  }
  decoder_.Reset();
}

}  // namespace tui
