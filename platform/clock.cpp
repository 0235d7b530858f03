/*
 * Works out the local time of day in seconds from the system clock, using each platform's
 * reentrant form of localtime.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

float secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &whole);
#else
    localtime_r(&whole, &local);
#endif
    // The part below a whole second is now minus now truncated to seconds. For example,
    // 13:02:05.25 gives 13 × 3600 + 2 × 60 + 5 + 0.25 = 46925.25.
    const duration<double> fraction = now - system_clock::from_time_t(whole);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction.count());
}

}  // namespace platform
