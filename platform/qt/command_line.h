#pragma once

#include <optional>
#include <span>

namespace platform::qt {

// The game takes no arguments but the two a Linux user expects, --help and
// --version, which it answers. Qt's own options (-qwindowtitle, -platform, ...)
// never reach Qt: the game would not be itself. Returns the exit status when the
// command line is answered or refused, nothing when the game is to start.
std::optional<int> answerCommandLine(std::span<char* const> arguments);

}  // namespace platform::qt
