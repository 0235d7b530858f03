/*
 * Ends the game with one line on standard error and status 1, also when an exception escapes,
 * since the terminate handler routes it into fail.
 */
#include "platform/qt/fail.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace platform::qt {
namespace {

[[noreturn]] void failOnUncaughtException()
{
    try {
        if (const std::exception_ptr exception = std::current_exception())
            std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    } catch (const std::exception& error) {
        fail(std::string("stopped by an unexpected error: ") + error.what());
    } catch (...) {
    }
    // Reached when no exception is current or it is not a std::exception.
    fail("stopped by an unexpected error");
}

}  // namespace

void fail(const std::string& reason)
{
    std::fprintf(stderr, "panelflip: %s\n", reason.c_str());
    // _Exit runs no atexit handlers, so nothing prints after this line.
    std::_Exit(1);
}

void failOnUncaughtExceptions()
{
    std::set_terminate(failOnUncaughtException);
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace platform::qt
