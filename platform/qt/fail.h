#pragma once

#include <string>

namespace platform::qt {

// Ends the game before it can be played, saying why in one line on standard
// error: "panelflip: " and `reason`. Exit status 1.
[[noreturn]] void fail(const std::string& reason);

// From here on an exception that nobody catches, most likely memory running
// out, ends the game in one line too.
void failOnUncaughtExceptions();

// Whether the environment variable `name` is set to something.
bool isSet(const char* name);

}  // namespace platform::qt
