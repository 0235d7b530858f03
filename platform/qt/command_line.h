#pragma once

#include <optional>
#include <span>

#include <QStringList>

namespace platform::qt {

// The game answers the two arguments a Linux user expects, --help and --version,
// before anything else. Returns the exit status when the command line is answered
// or refused, nothing when the game is to start.
std::optional<int> answerCommandLine(std::span<char* const> arguments);

// Qt's own options (-style, -platform, -session, -qwindowtitle, ...) work as in
// every Qt program: Qt takes them out of the command line as it starts. Whatever
// it leaves besides the program's name is not an option of either, and is refused
// in one line. Returns the exit status when refused.
std::optional<int> refuseLeftOverArguments(const QStringList& arguments);

}  // namespace platform::qt
