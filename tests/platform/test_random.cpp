// The runtime's random sequence and clock, shared by every back end.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "platform/random.h"

using platform::RandomSequence;

namespace {

struct RawCase {
    const char* name;
    std::uint32_t raw;
    float expected;
};

class RawDrawsMapIntoTheUnitInterval : public testing::TestWithParam<RawCase> {};

TEST_P(RawDrawsMapIntoTheUnitInterval, Exactly)
{
    EXPECT_EQ(platform::unitFloat(GetParam().raw), GetParam().expected);
}

// A float conversion of the whole word would round the largest one up to exactly 1.
INSTANTIATE_TEST_SUITE_P(Random, RawDrawsMapIntoTheUnitInterval,
                         testing::Values(RawCase{"zero", 0u, 0.0f}, RawCase{"low_bits_alone_stay_zero", 0xFFu, 0.0f},
                                         RawCase{"one_half", 0x80000000u, 0.5f},
                                         RawCase{"largest_raw_draw", 0xFFFFFFFFu, std::nextafter(1.0f, 0.0f)}),
                         [](const testing::TestParamInfo<RawCase>& info) { return std::string(info.param.name); });

TEST(Random, DrawsStayInTheUnitIntervalAndAreUniform)
{
    RandomSequence random;
    random.reseed(43210.5f);
    constexpr int kDraws = 100000;
    int below = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float draw = random.next();
        ASSERT_TRUE(draw >= 0.0f && draw < 1.0f) << draw;
        below += draw < 0.5f;
    }
    // Five standard deviations of a fair coin over 100,000 tosses.
    EXPECT_LT(std::abs(below - kDraws / 2), 800) << below;
}

TEST(Random, SameSeedRepeatsTheSequence)
{
    RandomSequence random;
    random.reseed(1234.25f);
    const float first = random.next();
    const float second = random.next();
    random.reseed(1234.25f);
    EXPECT_EQ(random.next(), first);
    EXPECT_EQ(random.next(), second);
}

TEST(Random, SeedsApartByAFractionGiveDifferentSequences)
{
    RandomSequence a;
    RandomSequence b;
    a.reseed(50000.0f);
    b.reseed(50000.0078125f);  // the next float up
    bool differ = false;
    for (int i = 0; i < 25; ++i)
        differ = (a.next() != b.next()) || differ;
    EXPECT_TRUE(differ);
}

// Sets the process's time zone, POSIX style, until the end of the scope.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        set(zone);
    }
    ~TimeZone() { set(old_.c_str()); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    static void set(const char* zone)
    {
#ifdef _WIN32
        _putenv_s("TZ", zone);
        _tzset();
#else
        setenv("TZ", zone, 1);
        tzset();
#endif
    }

    std::string old_;
};

TEST(Clock, TimeOfDayIsLocalSecondsSinceMidnight)
{
    // Five and a half hours east of UTC, all year: local time differs from UTC at
    // any hour, so a clock that read UTC would be caught even where the machine
    // keeps UTC.
    const TimeZone zone("XST-05:30");
    const float seconds = platform::secondsSinceMidnight();
    const std::time_t now = std::time(nullptr);
    constexpr std::time_t kOffset = 19800;  // 5 h 30 min
    const auto expected = static_cast<float>((now + kOffset) % 86400);
    // Tolerates a midnight rollover between the two readings.
    const float difference = std::abs(expected - seconds);
    EXPECT_TRUE(difference < 2.0f || difference > 86398.0f) << "read " << seconds << ", expected " << expected;
}

}  // namespace
