#pragma once

#include "windows/rgb.h"

namespace windows {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white),
// as the Web Content Accessibility Guidelines define it.
double contrastRatio(Rgb a, Rgb b);

// Black or white, whichever stands out more from `colour`: at least 4.58 to 1, and
// from red at least 4 to 1 either way.
Rgb starkestAgainst(Rgb colour);

// `words` where they read on `ground` at 4.5 to 1 or more, else black or white,
// whichever reads better: a scheme may pair its button face with text that does not.
Rgb readableOn(Rgb ground, Rgb words);

}  // namespace windows
