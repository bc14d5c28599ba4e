/*
 * Each channel is turned from its sRGB curve to linear light, then weighted and summed into a
 * luminance.
 */
#include "terminal/contrast.h"

#include <algorithm>
#include <cmath>

namespace terminal {

namespace {

double Linear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(int rgb) {
  return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) +
         0.0722 * Linear(rgb & 0xFF);
}

double ContrastRatio(int first, int second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // Max and min make the argument order irrelevant; black and white give 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace terminal
