// The runtime's random sequence and clock.

#include <QTest>

#include <cmath>

#include "platform/clock.h"
#include "platform/random.h"

using platform::RandomSequence;

// Each private slot is run by QTest as one test case, and a slot ending in _data supplies the rows
// for the slot of the same name.
class RandomTest : public QObject {
    Q_OBJECT

private slots:
    void rawDrawsMapIntoTheUnitInterval_data();
    void rawDrawsMapIntoTheUnitInterval();
    void drawsStayInTheUnitIntervalAndAreUniform();
    void sameSeedRepeatsTheSequence();
    void seedsApartByAFractionGiveDifferentSequences();
    void timeOfDayIsSecondsSinceMidnight();
};

void RandomTest::rawDrawsMapIntoTheUnitInterval_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<float>("expected");
    QTest::newRow("zero") << 0u << 0.0f;
    QTest::newRow("low bits alone stay zero") << 0xFFu << 0.0f;
    // 0x80000000 over 2^32 is exactly one half; the expected values fit a mapping that keeps only
    // the upper 24 bits of the word, since 0xFF lies wholly below them and maps to zero, and
    // 0xFFFFFFFF gives 1 − 2^-24.
    QTest::newRow("one half") << 0x80000000u << 0.5f;
    // A float conversion of the whole word would round this one up to exactly 1.
    QTest::newRow("largest raw draw") << 0xFFFFFFFFu << std::nextafter(1.0f, 0.0f);
}

void RandomTest::rawDrawsMapIntoTheUnitInterval()
{
    QFETCH(quint32, raw);
    QFETCH(float, expected);
    QCOMPARE(platform::unitFloat(raw), expected);
}

void RandomTest::drawsStayInTheUnitIntervalAndAreUniform()
{
    RandomSequence random;
    random.reseed(43210.5f);
    // With this many draws, the count below one half has a standard deviation of sqrt(100000 ×
    // 0.25) ≈ 158, so the bound of 800 checked after the loop is about five of them.
    constexpr int kDraws = 100000;
    int below = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float draw = random.next();
        QVERIFY(draw >= 0.0f && draw < 1.0f);
        below += draw < 0.5f;
    }
    // Five standard deviations of a fair coin over 100,000 tosses.
    QVERIFY2(std::abs(below - kDraws / 2) < 800, qPrintable(QString::number(below)));
}

void RandomTest::sameSeedRepeatsTheSequence()
{
    RandomSequence random;
    random.reseed(1234.25f);
    const float first = random.next();
    const float second = random.next();
    random.reseed(1234.25f);
    QCOMPARE(random.next(), first);
    QCOMPARE(random.next(), second);
}

void RandomTest::seedsApartByAFractionGiveDifferentSequences()
{
    RandomSequence a;
    RandomSequence b;
    a.reseed(50000.0f);
    // Floats between 32768 and 65536 are spaced 2^-7 = 0.0078125 apart, so the two seeds differ by
    // the smallest step a float allows at this size.
    b.reseed(50000.0078125f);  // the next float up
    // The comparison comes before `|| differ`, so both sequences advance on every pass, even after
    // a difference has been found.
    bool differ = false;
    for (int i = 0; i < 25; ++i)
        differ = (a.next() != b.next()) || differ;
    QVERIFY(differ);
}

void RandomTest::timeOfDayIsSecondsSinceMidnight()
{
    const float seconds = platform::secondsSinceMidnight();
    QVERIFY(seconds >= 0.0f && seconds < 86400.0f);
    const QTime now = QTime::currentTime();
    // Tolerates a midnight rollover between the two readings.
    const float difference = std::abs(static_cast<float>(now.msecsSinceStartOfDay()) / 1000.0f - seconds);
    // Example: a clock reading of 86399.5 followed by a QTime reading of 0.3 seconds gives a
    // difference of 86399.2, which passes through the second bound.
    QVERIFY2(difference < 2.0f || difference > 86398.0f, qPrintable(QString::number(difference)));
}

QTEST_APPLESS_MAIN(RandomTest)
#include "test_random.moc"
