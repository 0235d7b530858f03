/*
 * Answers --help and --version from the raw command line before Qt starts, and refuses whatever Qt
 * leaves behind once it has taken its own options; each refusal prints one line on standard error
 * and returns status 2.
 */
#include "platform/qt/command_line.h"

#include <cstdio>
#include <string_view>

#include "windows/version.h"

namespace platform::qt {
namespace {

constexpr int kRefused = 2;

int refuse(const char* argument)
{
    std::fprintf(stderr,
                 "panelflip: unknown argument '%s': the game takes --help, --version and Qt's standard options\n",
                 argument);
    return kRefused;
}

}  // namespace

std::optional<int> answerCommandLine(std::span<char* const> arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const std::string_view first = arguments[1];
    // Only the first argument is looked at here, so "-style fusion --help" reaches Qt, which
    // leaves --help behind to be refused as left over.
    if (first != "--version" && first != "--help")
        return std::nullopt;
    // Anything after --help or --version is refused rather than ignored.
    if (arguments.size() > 2)
        return refuse(arguments[2]);
    if (first == "--version")
        std::puts("Panelflip " PANELFLIP_VERSION);
    else
        std::puts("Usage: panelflip [--help | --version | Qt's standard options]\n"
                  "A puzzle of 25 panels: a click flips a panel and its neighbours; make them one colour.");
    return 0;
}

std::optional<int> refuseLeftOverArguments(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    return refuse(arguments[1].toLocal8Bit().constData());
}

}  // namespace platform::qt
