#include "platform/qt/command_line.h"

#include <cstdio>
#include <string_view>

#include "windows/version.h"

namespace platform::qt {

std::optional<int> answerCommandLine(std::span<char* const> arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const std::string_view first = arguments[1];
    const bool alone = arguments.size() == 2;
    if (alone && first == "--version") {
        std::puts("Panelflip " PANELFLIP_VERSION);
        return 0;
    }
    if (alone && first == "--help") {
        std::puts("Usage: panelflip [--help | --version]\n"
                  "A puzzle of 25 panels: a click flips a panel and its neighbours; make them one colour.");
        return 0;
    }
    const char* refused = first == "--help" || first == "--version" ? arguments[2] : arguments[1];
    std::fprintf(stderr, "panelflip: unknown argument '%s': the game takes only --help or --version\n", refused);
    return 2;
}

}  // namespace platform::qt
