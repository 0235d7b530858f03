// Writes the page's shell with the main window's markup in it (run by the build
// under Node.js): make_shell TEMPLATE OUTPUT, where the template holds @WINDOW@
// in its markup and @WINDOW_STYLE@ in its style sheet.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/web/window_markup.h"

namespace {

bool replaceOnce(std::string& text, std::string_view marker, const std::string& with)
{
    const std::size_t at = text.find(marker);
    if (at == std::string::npos || text.find(marker, at + 1) != std::string::npos)
        return false;
    text.replace(at, marker.size(), with);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: make_shell TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string shell{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const platform::web::WindowMarkup markup = platform::web::windowMarkup();
    if (!in || !replaceOnce(shell, "@WINDOW@", markup.html) || !replaceOnce(shell, "@WINDOW_STYLE@", markup.style)) {
        std::fprintf(stderr, "%s: unreadable, or not one @WINDOW@ and one @WINDOW_STYLE@ in it\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << shell;
    return out.flush() ? 0 : 1;
}
