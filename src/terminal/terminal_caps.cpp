/*
 * Loads one terminal type's terminfo entry into a TerminalCaps and fills in parameterised
 * capabilities. Load makes the entry current, copies each value through String, which strips
 * padding, and frees the entry again. Format needs only the copied string, and an absent
 * capability stays "" all the way through it.
 */
#include "terminal/terminal_caps.h"

#include <unistd.h>

#include <cstring>
#include <stdexcept>

// term.h defines a macro for every capability name: it comes last.
#include <term.h>

namespace terminal {

namespace {

// A terminfo string without its padding marks ("$<5>").
std::string WithoutPadding(const char* value) {
  std::string bytes;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      // Without a closing '>' the "$<" is kept as ordinary text. Otherwise p lands on the '>' and
      // the loop's own step passes it.
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    bytes += *p;
  }
  return bytes;
}

std::string String(const char* name) {
  const char* value = tigetstr(name);
  // (char*)-1 is how the terminal database says "not a string capability".
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return WithoutPadding(value);
}

}  // namespace

TerminalCaps TerminalCaps::Load(const std::string& term) {
  // With an error pointer given, setupterm returns on failure; with a null one it would print a
  // message and exit the program.
  int error = 0;
  // An empty name would make setupterm read TERM itself.
  if (term.empty() || setupterm(term.c_str(), STDOUT_FILENO, &error) != 0) {
    throw std::runtime_error("неизвестный вид терминала; задайте TERM");
  }
  TerminalCaps caps;
  caps.CursorAddress = String("cup");
  caps.ColumnAddress = String("hpa");
  caps.RowAddress = String("vpa");
  caps.Right = String("cuf1");
  caps.RightBy = String("cuf");
  caps.Left = String("cub1");
  caps.LeftBy = String("cub");
  caps.Down = String("cud1");
  caps.Up = String("cuu1");
  caps.CarriageReturn = String("cr");
  caps.Home = String("home");
  caps.Clear = String("clear");
  caps.Reset = String("sgr0");
  caps.Bold = String("bold");
  caps.Reverse = String("rev");
  caps.Underline = String("smul");
  caps.Foreground = String("setaf");
  caps.Background = String("setab");
  caps.LineDrawingPairs = String("acsc");
  caps.LineDrawingOn = String("smacs");
  caps.LineDrawingOff = String("rmacs");
  caps.LineDrawingEnable = String("enacs");
  caps.Repeat = String("rep");
  caps.AlternateScreenOn = String("smcup");
  caps.AlternateScreenOff = String("rmcup");
  caps.CursorHidden = String("civis");
  caps.CursorNormal = String("cnorm");
  // A type without this number gives a negative value, which DepthFor takes as monochrome.
  caps.Colors = tigetnum("colors");
  // tigetflag gives 0 for an absent flag and -1 for a name that is no flag; both become false.
  caps.AutoMargins = tigetflag("am") > 0;
  caps.EatsNewlineGlitch = tigetflag("xenl") > 0;
  // Freeing the entry must come last: the lookups above read from it, and caps holds its own
  // copies.
  del_curterm(cur_term);
  return caps;
}

std::string Format(const std::string& capability, int first, int second) {
  if (capability.empty()) return "";
  // Parameters go in the capability's own order, so cursor addressing takes the row first: with
  // xterm's "cup", 4 and 9 give ESC "[5;10H", counted from 1. The result is copied because tiparm
  // reuses its buffer.
  const char* text = tiparm(capability.c_str(), first, second);
  return text != nullptr ? text : "";
}

}  // namespace terminal
