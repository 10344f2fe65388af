#include "platform/sound/tonepattern.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

struct Stretch
{
    int peak = 0;
    int signChanges = 0;
};

Stretch measure(const std::vector<qint16> &samples, int rate, int fromMsecs, int toMsecs)
{
    Stretch stretch;
    const size_t first = size_t(qint64(rate) * fromMsecs / 1000);
    const size_t last = size_t(qint64(rate) * toMsecs / 1000);
    for (size_t i = first; i < last && i < samples.size(); ++i) {
        stretch.peak = std::max(stretch.peak, std::abs(int(samples[i])));
        if (i > first && (samples[i - 1] < 0) != (samples[i] < 0)) {
            ++stretch.signChanges;
        }
    }
    return stretch;
}

} // namespace

// The pattern is written out here in milliseconds, so that a change to its constants shows.
class tst_TonePattern : public QObject
{
    Q_OBJECT

private slots:
    void beeps_data();
    void beeps();
    void silences_data();
    void silences();
    void loudButUnclipped_data();
    void loudButUnclipped();
};

void tst_TonePattern::beeps_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("hz");

    for (const int rate : {48000, 44100}) {
        const QByteArray at = " at " + QByteArray::number(rate);
        QTest::newRow("first beep, low" + at) << rate << 0 << 100 << 1000;
        QTest::newRow("second beep, high" + at) << rate << 150 << 250 << 1250;
        QTest::newRow("third beep, low" + at) << rate << 300 << 400 << 1000;
        QTest::newRow("fourth beep, high" + at) << rate << 450 << 550 << 1250;
    }
}

void tst_TonePattern::beeps()
{
    QFETCH(int, rate);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, hz);

    const std::vector<qint16> cycle = tonePattern::cycle(rate);
    QCOMPARE(qint64(cycle.size()), qint64(rate));

    // Full strength past the edges, at the pitch asked for: a square-like wave changes sign
    // twice a period.
    const Stretch middle = measure(cycle, rate, from + 10, to - 10);
    QVERIFY2(middle.peak > 20000, qPrintable(QString::number(middle.peak)));
    const int expectedChanges = 2 * hz * (to - from - 20) / 1000;
    QVERIFY2(std::abs(middle.signChanges - expectedChanges) <= 2,
             qPrintable(QStringLiteral("%1 sign changes, expected %2")
                            .arg(middle.signChanges)
                            .arg(expectedChanges)));

    // The edges rise and fall instead of jumping, so the beep does not click.
    const Stretch start = measure(cycle, rate, from, from + 1);
    const Stretch end = measure(cycle, rate, to - 1, to);
    QVERIFY2(start.peak < 2000, qPrintable(QString::number(start.peak)));
    QVERIFY2(end.peak < 2000, qPrintable(QString::number(end.peak)));
}

void tst_TonePattern::silences_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("after the first beep") << 100 << 150;
    QTest::newRow("after the second beep") << 250 << 300;
    QTest::newRow("after the third beep") << 400 << 450;
    QTest::newRow("the pause, to the cycle's end") << 550 << 1000;
}

void tst_TonePattern::silences()
{
    QFETCH(int, from);
    QFETCH(int, to);

    const std::vector<qint16> cycle = tonePattern::cycle(48000);
    QCOMPARE(measure(cycle, 48000, from, to).peak, 0);
}

void tst_TonePattern::loudButUnclipped_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("48 kHz") << 48000;
    QTest::newRow("44.1 kHz") << 44100;
}

void tst_TonePattern::loudButUnclipped()
{
    QFETCH(int, rate);

    const std::vector<qint16> cycle = tonePattern::cycle(rate);
    int highest = 0;
    for (const qint16 sample : cycle) {
        highest = std::max(highest, std::abs(int(sample)));
    }
    // At least half of full scale, and short of it: a clipped wave would reach 32767.
    QVERIFY2(highest >= 16384 && highest < 32767, qPrintable(QString::number(highest)));
}

QTEST_GUILESS_MAIN(tst_TonePattern)
#include "tst_tonepattern.moc"
