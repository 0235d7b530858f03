#pragma once

namespace platform::qt {

// Raises the soft limits on open files and address space to the hard ones, and
// refuses limits then in force that no platform can start in.
void raiseResourceLimits();

// Refuses fewer open files than the game needs on the platform Qt has opened.
void checkOpenFiles(bool onX11);

}  // namespace platform::qt
