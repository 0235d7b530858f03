#pragma once

#include "windows/rgb.h"

namespace windows {

// The lines between the panels: one pixel at 96 dpi, as wide as the panels
// overlap, so that neighbours share one line. Every back end converts it to
// its own pixels, as it does the panels.
inline constexpr int kGridLineWidth = 15;

// The lines between the panels stand out from both panel colours by at least this.
inline constexpr double kGridLineContrast = 3.0;

// The colour of the lines between the panels: the desktop's shadow colour where it
// stands out enough from the button face and from red, else the nearest mix of it
// toward the text colour that does. Most schemes draw shadows too close to one of
// the two for that.
Rgb gridLineColour(Rgb buttonFace, Rgb shadow, Rgb text);

}  // namespace windows
