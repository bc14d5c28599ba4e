// The program in a real terminal (tmux) under each terminal type shows what
// the headless screen shows for the same keys, cell for cell: the
// characters (the line-drawing set read back as the characters it draws),
// the colours and video attributes the terminal writer chose for the type,
// and the cursor.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/plan_app.h"
#include "support/headless_backend.h"
#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/terminal_session.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_style.h"
#include "text/cp866.h"
#include "tui/keys.h"
#include "tui/screen_glyph.h"

namespace {

namespace fs = std::filesystem;
using terminal::TerminalStyle;

// Plays one session twice, on the headless screen and in tmux, and compares the two after each
// step. Both sides are brought to the same form, rows of glyphs with styles and a cursor: one from
// the screen's cells, the other by parsing the escape sequences tmux reports. The headless run
// comes first and leaves one wanted screen per step; the real program then gets the same steps and
// is polled until it matches. Steps build on each other, so their order matters. The test repeats
// for each terminal type, with the colour depth worked out for it.
struct ShownCell {
  std::string Glyph;  // UTF-8
  TerminalStyle Style;
  bool operator==(const ShownCell&) const = default;
};

// A whole screen and where its cursor stands, if shown.
struct ShownScreen {
  // Indexed by row, then by column, from the top left corner.
  std::vector<std::vector<ShownCell>> Rows;
  // Empty when the cursor is hidden, so a hidden cursor never equals a shown one.
  std::optional<tui::Point> Cursor;
  bool operator==(const ShownScreen&) const = default;
};

std::string Utf8(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

ShownScreen HeadlessScreen(const tui::HeadlessBackend& screen, terminal::ColorDepth depth) {
  ShownScreen shown;
  for (int y = 0; y < screen.Size().Y; ++y) {
    auto& row = shown.Rows.emplace_back();
    for (int x = 0; x < screen.Size().X; ++x) {
      const tui::Cell cell = screen.CellAt({x, y});
      const char32_t glyph = tui::ScreenGlyph(cell.Char);
      // The style is chosen from the glyph as well as the attribute, so the character has to be
      // translated first.
      row.push_back({Utf8(glyph), terminal::StyleFor(cell.Attr, depth, terminal::InkOf(glyph))});
    }
  }
  shown.Cursor = screen.Cursor();
  return shown;
}

// Applies one SGR sequence's parameters as tmux reports them.
void ApplySgr(const std::string& parameters, TerminalStyle& style) {
  std::vector<int> values;
  std::stringstream in(parameters);
  std::string item;
  while (std::getline(in, item, ';')) values.push_back(item.empty() ? 0 : std::stoi(item));
  // A sequence without parameters means a reset, the same as 0. An empty parameter between
  // separators also counts as 0: "1;;4" gives 1, 0, 4.
  if (values.empty()) values.push_back(0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    // Reads the colour that follows 38 or 48 and moves i past it, so that its numbers are not
    // taken for attributes. For 38;5;196 the colour is 196 and i goes from 0 to 2; the loop then
    // steps to 3. If the parameters are too few or of another form, neither the colour nor i
    // changes.
    auto extended = [&](int& color) {
      if (i + 2 < values.size() && values[i + 1] == 5) {
        color = values[i + 2];
        i += 2;
      } else if (i + 4 < values.size() && values[i + 1] == 2) {
        // One number holds the three parts, with kRgb marking it as no palette index: 255, 128, 0
        // gives kRgb | 0xFF8000.
        color = terminal::kRgb | values[i + 2] << 16 | values[i + 3] << 8 | values[i + 4];
        i += 4;
      }
    };
    if (v == 0) {
      // A new style is assigned rather than two colours set, so bold, underline and reverse return
      // to their defaults as well.
      style = {.Foreground = terminal::kNoColor, .Background = terminal::kNoColor};
    } else if (v == 1) {
      style.Bold = true;
    } else if (v == 4) {
      style.Underline = true;
    } else if (v == 7) {
      style.Reverse = true;
    } else if (v == 22) {
      style.Bold = false;
    } else if (v == 24) {
      style.Underline = false;
    } else if (v == 27) {
      style.Reverse = false;
    } else if (v >= 30 && v <= 37) {
      style.Foreground = v - 30;
    } else if (v == 38) {
      extended(style.Foreground);
    } else if (v == 39) {
      style.Foreground = terminal::kNoColor;
    } else if (v >= 40 && v <= 47) {
      style.Background = v - 40;
    } else if (v == 48) {
      extended(style.Background);
    } else if (v == 49) {
      style.Background = terminal::kNoColor;
    } else if (v >= 90 && v <= 97) {
      // The bright colours follow the eight plain ones: 90 becomes 8 and 97 becomes 15.
      style.Foreground = v - 90 + 8;
    } else if (v >= 100 && v <= 107) {
      style.Background = v - 100 + 8;
    }
  }
}

// tmux's screen from capture-pane -e: SGR sequences, SO/SI around
// line-drawing characters, UTF-8 text.
ShownScreen TmuxScreen(const TerminalSession& session) {
  ShownScreen shown;
  // The style and the line-drawing mode are kept outside the loop over lines, because a line may
  // start with what an earlier one switched on.
  TerminalStyle style{.Foreground = terminal::kNoColor, .Background = terminal::kNoColor};
  bool lineDrawing = false;
  std::stringstream lines(session.ScreenWithAttributes());
  std::string line;
  while (std::getline(lines, line)) {
    auto& row = shown.Rows.emplace_back();
    // The loop itself does not advance i; each branch moves it by what it has consumed, whether a
    // whole sequence, one control byte or one character.
    for (std::size_t i = 0; i < line.size();) {
      const unsigned char c = static_cast<unsigned char>(line[i]);
      if (c == 0x1B && i + 1 < line.size() && line[i + 1] == '[') {
        // Finds the letter that ends the sequence. Those ending in "m" change the style; the
        // others are skipped and add no cell.
        const std::size_t end = line.find_first_of("ABCDEFGHJKSTfmhl", i + 2);
        // A sequence without its end leaves nothing readable, so the rest of the line is dropped;
        // the shorter row then fails the comparison.
        if (end == std::string::npos) break;
        if (line[end] == 'm') ApplySgr(line.substr(i + 2, end - i - 2), style);
        i = end + 1;
      } else if (c == 0x0E || c == 0x0F) {
        // SO (0x0E) switches line drawing on and SI (0x0F) off. Neither takes up a cell.
        lineDrawing = c == 0x0E;
        ++i;
      } else {
        // The first byte of a UTF-8 character tells its length: "Ф" starts with 0xD0 and takes 2
        // bytes, "═" starts with 0xE2 and takes 3. Cutting by whole characters keeps one entry per
        // cell, so that an entry's index is its column.
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        std::string glyph = line.substr(i, length);
        // In this mode an ASCII letter stands for a piece of a frame, such as "q" for a horizontal
        // line. It is turned into the character drawn, which is what the headless side holds.
        if (lineDrawing && length == 1) glyph = TerminalSession::LineDrawingGlyph(glyph[0]);
        row.push_back({glyph, style});
        i += length;
      }
    }
  }
  // The answer is compared with its line end included. With any other answer the cursor stays
  // empty, that is, hidden.
  if (session.Format("#{cursor_flag}") == "1\n") {
    int x = 0, y = 0;
    std::stringstream at(session.Format("#{cursor_x} #{cursor_y}"));
    at >> x >> y;
    shown.Cursor = tui::Point{x, y};
  }
  return shown;
}

std::string Describe(const ShownCell& cell) {
  const TerminalStyle& s = cell.Style;
  return "'" + cell.Glyph + "' fg " + std::to_string(s.Foreground) + " bg " +
         std::to_string(s.Background) + (s.Bold ? " bold" : "") + (s.Reverse ? " reverse" : "") +
         (s.Underline ? " underline" : "");
}

// The first difference, for the failure message.
std::string Difference(const ShownScreen& want, const ShownScreen& got) {
  // Checked first because the loop below uses the wanted row numbers on both screens.
  if (want.Rows.size() != got.Rows.size()) {
    return std::to_string(want.Rows.size()) + " rows wanted, " + std::to_string(got.Rows.size()) +
           " shown";
  }
  for (std::size_t y = 0; y < want.Rows.size(); ++y) {
    const auto& w = want.Rows[y];
    const auto& g = got.Rows[y];
    // Goes to the longer of the two rows, so that cells too many are reported like cells missing.
    for (std::size_t x = 0; x < std::max(w.size(), g.size()); ++x) {
      if (x >= w.size() || x >= g.size()) return "row " + std::to_string(y) + " differs in length";
      if (!(w[x] == g[x])) {
        return "cell (" + std::to_string(x) + ", " + std::to_string(y) + "): wanted " +
               Describe(w[x]) + ", shown " + Describe(g[x]);
      }
    }
  }
  auto cursor = [](const std::optional<tui::Point>& at) {
    return at ? std::to_string(at->X) + "," + std::to_string(at->Y) : std::string("hidden");
  };
  // Reached when the rows agree, so after a mismatch the cursor is what remains.
  return "cursor wanted " + cursor(want.Cursor) + ", shown " + cursor(got.Cursor);
}

// One step of the session: what the user does, on the headless screen and
// in tmux.
struct Step {
  const char* Name;
  // Only queues the keys, which play when the application runs; Real acts on the running program
  // at once.
  std::function<void(tui::HeadlessBackend&)> Headless;
  std::function<void(TerminalSession&)> Real;
};

const std::vector<Step>& Session() {
  using namespace tui;
  // Built once and shared by the parameterized tests. Each step starts from the screen the one
  // before it left: inserting or removing one changes what the later keys meet.
  static const std::vector<Step> steps{
      {"start", [](HeadlessBackend&) {}, [](TerminalSession&) {}},
      {"menu", [](HeadlessBackend& s) { s.Press(Key::F10); },
       [](TerminalSession& t) { t.Keys("F10"); }},
      {"menu item", [](HeadlessBackend& s) { s.Press(Key::Right).Press(Key::Down); },
       [](TerminalSession& t) { t.Keys("Right Down"); }},
      {"menu closed", [](HeadlessBackend& s) { s.Press(Key::Esc); },
       [](TerminalSession& t) { t.Keys("Escape"); }},
      {"dialog", [](HeadlessBackend& s) { s.Press(Key::F2); },
       [](TerminalSession& t) { t.Keys("F2"); }},
      {"typing", [](HeadlessBackend& s) { s.Type("абв1"); },
       [](TerminalSession& t) { t.Text("абв1"); }},
      {"editing", [](HeadlessBackend& s) { s.Press(Key::Backspace).Press(Key::Home); },
       [](TerminalSession& t) { t.Keys("BSpace Home"); }},
      {"dialog closed", [](HeadlessBackend& s) { s.Press(Key::Esc); },
       [](TerminalSession& t) { t.Keys("Escape"); }},
      {"result window",
       [](HeadlessBackend& s) {
         s.Press(Key::F4).Type("sample").Press(Key::Enter).Press(Key::Down).Press(Key::Enter);
       },
       [](TerminalSession& t) {
         // Each dialog is waited for: keys typed before it shows are dropped.
         t.Keys("F4");
         // The result is not looked at: if the dialog never shows, the comparison after the step
         // fails.
         t.WaitFor("Введите имя файла результатов");
         t.Text("sample");
         t.Keys("Enter");
         t.WaitFor("ТИП ФАЙЛА");
         t.Keys("Down Enter");
       }},
      {"scrolled", [](HeadlessBackend& s) { s.Press(Key::PgDn).Press(Key::Right); },
       [](TerminalSession& t) { t.Keys("PageDown Right"); }},
      {"smaller",
       [](HeadlessBackend& s) {
         // Both sides change size, and the wanted screen is read at the size of that moment: 20
         // rows of 70 cells here, 25 of 80 after the next step.
         s.ResizeTo({70, 20});
       },
       [](TerminalSession& t) { t.Resize(70, 20); }},
      {"larger again",
       [](HeadlessBackend& s) {
         s.ResizeTo({80, 25});
       },
       [](TerminalSession& t) { t.Resize(80, 25); }},
      // The type dialog opens on the kind chosen last: the repair report.
      {"editor and back",
       [](HeadlessBackend& s) {
         s.Press(Key::F5).Type("sample").Press(Key::Enter).Press(Key::Enter);
       },
       [](TerminalSession& t) {
         // Each dialog is waited for: keys typed before it shows are dropped.
         t.Keys("F5");
         t.WaitFor("Введите имя файла печати");
         t.Text("sample");
         t.Keys("Enter");
         t.WaitFor("ТИП ФАЙЛА");
         t.Keys("Enter");
       }},
      {"window closed", [](HeadlessBackend& s) { s.Press(Key::AltF3); },
       [](TerminalSession& t) { t.Keys("M-F3"); }},
  };
  return steps;
}

struct TerminalType {
  const char* Term;
  const char* ColorTerm;  // COLORTERM
};

class TerminalTable : public testing::TestWithParam<TerminalType> {};

TEST_P(TerminalTable, TmuxShowsWhatTheHeadlessScreenShows) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const std::string term = GetParam().Term;
  const std::string colorTerm = GetParam().ColorTerm;
  const terminal::TerminalCaps caps = terminal::TerminalCaps::Load(term);
  // Worked out from the same TERM and COLORTERM that the program gets in tmux below, so that the
  // wanted styles are those of this terminal type.
  const terminal::ColorDepth depth = terminal::DepthFor(caps.Colors, colorTerm.c_str(), false);
  ScratchFolder folder;
  const fs::path source(BATCHPLAN_SOURCE_DIR);
  for (const char* file : {"read.me", "edit.com", "sample.dat"}) {
    fs::copy_file(source / "examples/plant" / file, folder.Path() / file);
  }
  // Stored under the name that the steps type, "sample".
  fs::copy_file(source / "tests/fixtures/schedule/worked_example.rez",
                folder.Path() / "sample.rez");
  // The editor that edit.com starts ends at once, leaving the file as it is.
  setenv("VISUAL", "true", 1);

  std::vector<ShownScreen> wanted;
  {
    tui::HeadlessBackend screen({80, 25});
    PlanApp app(screen);
    for (const Step& step : Session()) {
      step.Headless(screen);
      // Queued right after the step's keys, so the picture is taken once they have been handled
      // and before the next step. It runs inside app.Run(), while the screen and the list still
      // exist.
      screen.Then([&] { wanted.push_back(HeadlessScreen(screen, depth)); });
    }
    screen.Press(tui::Key::AltX);
    app.Run();
  }
  // One picture per step, or the index i below would pair a step with the wrong screen.
  ASSERT_EQ(wanted.size(), Session().size());

  ProgramTerminal tmux(folder.Path(), "TERM=" + term + " VISUAL=true COLORTERM=" + colorTerm);
  for (std::size_t i = 0; i < Session().size(); ++i) {
    const Step& step = Session()[i];
    step.Real(tmux);
    ShownScreen shown;
    // The terminal draws in its own time, so the screen is read again until it matches: up to 200
    // tries with pauses of 50 ms, at least 10 s, before the step fails. The last reading is kept
    // for the message.
    for (int tries = 0; tries < 200; ++tries) {
      shown = TmuxScreen(tmux);
      // A terminal that cannot hide its cursor shows it where drawing ended.
      if (caps.CursorHidden.empty() && !wanted[i].Cursor) shown.Cursor.reset();
      if (shown == wanted[i]) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Stops at the first step that differs, since the later ones start from its screen.
    ASSERT_TRUE(shown == wanted[i]) << term << " " << colorTerm << ", " << step.Name << ": "
                                    << Difference(wanted[i], shown) << "\n"
                                    << tmux.Screen();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terms, TerminalTable,
    testing::Values(TerminalType{"xterm-256color", ""}, TerminalType{"xterm-256color", "truecolor"},
                    TerminalType{"xterm", ""}, TerminalType{"screen-256color", ""},
                    TerminalType{"tmux-256color", ""}, TerminalType{"linux", ""},
                    TerminalType{"vt100", ""}, TerminalType{"rxvt-unicode-256color", ""}),
    [](const testing::TestParamInfo<TerminalType>& type) {
      // Test names must be unique and may hold only letters, digits and underscores.
      // xterm-256color stands in the list twice, so COLORTERM is added: the second becomes
      // xterm_256colortruecolor.
      std::string name = std::string(type.param.Term) + type.param.ColorTerm;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
