// Contrast between two sRGB colours (0xRRGGBB) as the web's accessibility
// guidelines define it: relative luminance, and the ratio of the lighter to
// the darker plus 0.05, from 1 (none) to 21 (black on white).
#pragma once

namespace terminal {

double RelativeLuminance(int rgb);
double ContrastRatio(int first, int second);

}  // namespace terminal
