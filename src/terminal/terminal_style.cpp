#include "terminal/terminal_style.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "terminal/contrast.h"
#include "terminal/terminal_palettes.h"

namespace terminal {

namespace {

// The classic colours 0..7 (black, blue, green, cyan, red, magenta, brown,
// grey) as terminal colour numbers (black, red, green, yellow, blue,
// magenta, cyan, white); the bright forms 8..15 follow in the same order.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The nearest entries of the 256-colour cube and grey ramp to the PC palette.
constexpr int kCube[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

int AnsiColor(int classic) { return kAnsiColor[classic & 7] + (classic & 8); }

double Ratio(double a, double b) {
  return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

// The luminances of the colours that the searches below compare, worked out
// once.
struct Luminances {
  std::array<std::array<double, 16>, 8> Palettes{};  // common palettes, terminal order
  std::size_t PaletteCount = 0;
  std::array<double, 256> Cube{};  // 256-colour entries 16..255
  std::array<double, 16> Pc{};
};

const Luminances& Known() {
  static const Luminances known = [] {
    Luminances l;
    for (const TerminalPalette& palette : CommonPalettes()) {
      for (int i = 0; i < 16; ++i) {
        l.Palettes[l.PaletteCount][static_cast<std::size_t>(i)] =
            RelativeLuminance(palette.Rgb[static_cast<std::size_t>(i)]);
      }
      ++l.PaletteCount;
    }
    for (int i = 16; i < 256; ++i)
      l.Cube[static_cast<std::size_t>(i)] = RelativeLuminance(CubeRgb(i));
    for (int i = 0; i < 16; ++i) l.Pc[static_cast<std::size_t>(i)] = RelativeLuminance(PcRgb(i));
    return l;
  }();
  return known;
}

long Distance(int a, int b) {
  long sum = 0;
  for (int shift : {16, 8, 0}) {
    const long d = ((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

int Chroma(int rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b});
}

// Whether `foreground` on `background` (classic numbers) reads on every
// common palette; with eight colours a bright foreground is bold, which a
// terminal may show in either form.
bool ReadsEverywhere(int foreground, int background, bool eight, double minimum) {
  const Luminances& known = Known();
  for (std::size_t p = 0; p < known.PaletteCount; ++p) {
    const auto& palette = known.Palettes[p];
    const double back =
        palette[static_cast<std::size_t>(AnsiColor(eight ? background & 7 : background))];
    const int ink = AnsiColor(eight ? foreground & 7 : foreground);
    if (Ratio(palette[static_cast<std::size_t>(ink)], back) < minimum) return false;
    if (eight && foreground >= 8 &&
        Ratio(palette[static_cast<std::size_t>(ink + 8)], back) < minimum)
      return false;
  }
  return true;
}

struct Pair {
  int Foreground;
  int Background;
};

// The classic pair nearest to the one asked for that reads on every common
// palette: the foreground changed first, the background only where no
// foreground reads on it everywhere; with `onlyBackground`, on that
// background.
Pair ReadableClassic(int foreground, int background, bool eight, double minimum,
                     std::optional<int> onlyBackground = std::nullopt) {
  const int wantedBackground = onlyBackground.value_or(background);
  if (foreground == background || ReadsEverywhere(foreground, wantedBackground, eight, minimum))
    return {foreground, wantedBackground};
  Pair best{15, 0};
  long bestCost = std::numeric_limits<long>::max();
  for (int back = 0; back < (eight ? 8 : 16); ++back) {
    if (onlyBackground && back != *onlyBackground) continue;
    for (int ink = 0; ink < 16; ++ink) {
      if (!ReadsEverywhere(ink, back, eight, minimum)) continue;
      const long cost =
          Distance(PcRgb(ink), PcRgb(foreground)) + 16 * Distance(PcRgb(back), PcRgb(background));
      if (cost < bestCost) {
        bestCost = cost;
        best = {ink, back};
      }
    }
  }
  return best;
}

// The 256-colour entry nearest to `wanted` that reads on the entry
// `background`; a background always has one (black or white at least). A
// grey stays a grey.
int ReadableCubeEntry(int wanted, double backgroundLuminance, double minimum) {
  const Luminances& known = Known();
  int best = 16;
  long bestDistance = std::numeric_limits<long>::max();
  for (int entry = 16; entry < 256; ++entry) {
    if (Ratio(known.Cube[static_cast<std::size_t>(entry)], backgroundLuminance) < minimum) continue;
    if (Chroma(wanted) < 0x40 && Chroma(CubeRgb(entry)) != 0) continue;
    const long distance = Distance(CubeRgb(entry), wanted);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = entry;
    }
  }
  return best;
}

// A text colour that had to change keeps what it told (a hotkey, a title,
// the focus) by an underline where it was bright or lost its hue.
bool MarksChangedInk(int foreground, int shownRgb, Ink ink) {
  const int wanted = PcRgb(foreground);
  return ink == Ink::Text &&
         (foreground >= 8 || (Chroma(wanted) >= 0x40 && Chroma(shownRgb) < 0x40));
}

TerminalStyle MonochromeStyle(int foreground, int background) {
  TerminalStyle style{.Foreground = kNoColor, .Background = kNoColor};
  const bool darkInk = foreground == 0 || foreground == 8;
  const bool greyInk = darkInk || foreground == 7 || foreground == 15;
  if (background == 7 || background == 15) {
    style.Reverse = true;
    style.Bold = !darkInk;
  } else if (background == 0 || background == 1 || background == 8) {
    style.Bold = foreground >= 8;
  } else {
    // Green and cyan surfaces are selections and controls.
    style.Underline = true;
    style.Bold = foreground >= 8 || !greyInk;
  }
  return style;
}

TerminalStyle ExactStyle(int foreground, int background, bool trueColor, Ink ink) {
  const Luminances& known = Known();
  const double minimum = MinimumContrast(ink);
  const auto shown = [&](int classic) {
    return trueColor ? kRgb | PcRgb(classic) : kCube[classic];
  };
  const double back = trueColor ? known.Pc[static_cast<std::size_t>(background)]
                                : known.Cube[static_cast<std::size_t>(kCube[background])];
  const double front = trueColor ? known.Pc[static_cast<std::size_t>(foreground)]
                                 : known.Cube[static_cast<std::size_t>(kCube[foreground])];
  TerminalStyle style{.Foreground = shown(foreground), .Background = shown(background)};
  if (foreground == background || Ratio(front, back) >= minimum) return style;
  const int entry = ReadableCubeEntry(PcRgb(foreground), back, minimum);
  style.Foreground = trueColor ? kRgb | CubeRgb(entry) : entry;
  style.Underline = MarksChangedInk(foreground, CubeRgb(entry), ink);
  return style;
}

// A frame or shade keeps the background that text of its colour gets, so that
// the cells of one colour share their background.
TerminalStyle ClassicStyle(int foreground, int background, bool eight, Ink ink) {
  const Pair text = ReadableClassic(foreground, background, eight, MinimumContrast(Ink::Text));
  const Pair pair = ink == Ink::Text ? text
                                     : ReadableClassic(foreground, background, eight,
                                                       MinimumContrast(ink), text.Background);
  TerminalStyle style;
  if (eight) {
    style = {.Foreground = AnsiColor(pair.Foreground & 7),
             .Background = AnsiColor(pair.Background & 7),
             .Bold = pair.Foreground >= 8};
  } else {
    style = {.Foreground = AnsiColor(pair.Foreground), .Background = AnsiColor(pair.Background)};
  }
  style.Underline =
      pair.Foreground != foreground && MarksChangedInk(foreground, PcRgb(pair.Foreground), ink);
  return style;
}

}  // namespace

Ink InkOf(char32_t character) {
  return character >= 0x2500 && character <= 0x25FF ? Ink::Graphic : Ink::Text;
}

double MinimumContrast(Ink ink) { return ink == Ink::Text ? 4.5 : 3.0; }

TerminalStyle StyleFor(Color color, ColorDepth depth, Ink ink) {
  const int foreground = color & 0x0F;
  const int background = color >> 4;
  switch (depth) {
    case ColorDepth::TrueColor:
      return ExactStyle(foreground, background, true, ink);
    case ColorDepth::Cube256:
      return ExactStyle(foreground, background, false, ink);
    case ColorDepth::Sixteen:
      return ClassicStyle(foreground, background, false, ink);
    case ColorDepth::Eight:
      return ClassicStyle(foreground, background, true, ink);
    case ColorDepth::Monochrome:
      break;
  }
  return MonochromeStyle(foreground, background);
}

ColorDepth DepthFor(int terminalColors, const char* colorTerm, bool keepPalette) {
  if (terminalColors < 8) return ColorDepth::Monochrome;
  if (terminalColors < 16) return ColorDepth::Eight;
  if (terminalColors < 256 || keepPalette) return ColorDepth::Sixteen;
  const std::string_view exact = colorTerm != nullptr ? colorTerm : "";
  return exact == "truecolor" || exact == "24bit" ? ColorDepth::TrueColor : ColorDepth::Cube256;
}

}  // namespace terminal
