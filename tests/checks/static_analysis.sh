#!/usr/bin/env bash
# Static analysis of the project's own sources, and their layout.
# Usage: static_analysis.sh clang-tidy|cppcheck|clang-format SOURCE_DIR BUILD_DIR
# Either reports nothing and passes, or prints its findings and fails.
source "$(dirname "$0")/check.sh"
set -u
tool=$1 source=$2 build=$3
cd "$source" || exit 1
sources=$(git ls-files '*.cpp' 2>/dev/null || find board windows platform tests -name '*.cpp')

case "$tool" in
clang-tidy)
    # The compile commands carry each file's flags; .clang-tidy files carry the checks.
    # The Win32 back end and its test are built by the cross compiler, and the web
    # back end and its test by Emscripten's, whose headers this clang cannot read: cppcheck
    # alone looks at them.
    findings=$(grep -v -e '^platform/win32/' -e '^platform/web/' -e '^tests/win32/' -e '^tests/contract/test_win32_runtime.cpp$' -e '^tests/contract/test_web_runtime.cpp$' <<<"$sources" | xargs -P 2 -n 4 clang-tidy -p "$build" --quiet 2>&1 |
        grep -E '(warning|error):')
    ;;
cppcheck)
    # GoogleTest reads the members of its parameter structs through GetParam(), in
    # macro-made code that cppcheck does not see; every other finding counts.
    findings=$(cppcheck --quiet --std=c++20 --language=c++ --library=qt --library=googletest \
        --library=tests/checks/googletest_typed.cfg --library=tests/checks/emscripten_js.cfg \
        --enable=warning,style,performance,portability --inline-suppr --suppress=missingIncludeSystem \
        '--suppress=unusedStructMember:tests/*/test_*.cpp' -I . $sources 2>&1)
    ;;
clang-format)
    # Every source file laid out as .clang-format says.
    findings=$( (git ls-files '*.cpp' '*.h' 2>/dev/null || find board windows platform tests bench -name '*.cpp' -o -name '*.h') |
        xargs clang-format --dry-run 2>&1)
    ;;
*)
    echo "unknown tool $tool" >&2
    exit 2
    ;;
esac

check "$tool finds nothing" test -z "$findings"
[ -n "$findings" ] && echo "$findings"
checks_summary
