/*
 * Checks the guardian's line protocol in memory, with no process or sound server. A single entry
 * goes through parseLine and, when good, back through oweLine. Whole lists go in pieces into
 * Reader, which keeps the last complete list and counts the lines it refused; listText and Reader
 * together must bring a name back unchanged. Apart from these, atKorvelLevel is asked whether a
 * sink's reading still lies where Korvel put it. Each test is a table of rows fed to one short
 * body.
 */
#include "guardian/protocol.h"

#include <QTest>

#include <string>
#include <vector>

using namespace guardianprotocol;

Q_DECLARE_METATYPE(guardianprotocol::Owed)
Q_DECLARE_METATYPE(std::vector<guardianprotocol::Owed>)
Q_DECLARE_METATYPE(std::vector<std::uint32_t>)

class tst_GuardianProtocol : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data();
    void parsesLines();
    void gathersLists_data();
    void gathersLists();
    void namesComeBack_data();
    void namesComeBack();
    void korvelsLevel_data();
    void korvelsLevel();
};

namespace {

// Each number brings its own leading blank, so channels(2, 7) is " 7 7" and joins straight on to
// the high level before it.
std::string channels(int count, std::uint32_t volume)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += ' ' + std::to_string(volume);
    }
    return text;
}

} // namespace

void tst_GuardianProtocol::parsesLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("good");
    QTest::addColumn<Owed>("owed");

    const auto good = [](const char *tag, const std::string &line, const Owed &owed) {
        QTest::newRow(tag) << QByteArray::fromStdString(line) << true << owed;
    };
    const auto bad = [](const char *tag, const std::string &line) {
        QTest::newRow(tag) << QByteArray::fromStdString(line) << false << Owed{};
    };
    // After "owe" come the name, the mute flag, the low and high level, then one volume per
    // channel; Owed takes them in the same order.
    good("silence, stereo", "owe alpha 0 0 0 22938 22938", {"alpha", false, 0, 0, {22938, 22938}});
    good("fade, muted user", "owe beta 1 11000 13107 36045", {"beta", true, 11000, 13107, {36045}});
    good("encoded name", "owe my%20sink%25 0 0 0 1", {"my sink%", false, 0, 0, {1}});
    good("the largest volume", "owe a 0 0 262144 262144", {"a", false, 0, 262144, {262144}});
    good("32 channels", "owe a 0 0 0" + channels(32, 7),
         {"a", false, 0, 0, std::vector<std::uint32_t>(32, 7)});
    good("zero volume", "owe a 0 0 0 0", {"a", false, 0, 0, {0}});

    bad("empty", "");
    bad("a word alone", "owe");
    bad("no volume", "owe alpha 0 0 0");
    bad("an unknown word", "give alpha 0 0 0 100");
    bad("end in capitals", "END");
    bad("end with a blank", "end ");
    bad("mute flag 2", "owe alpha 2 0 0 100");
    bad("low above high", "owe alpha 0 10 5 100");
    bad("above the largest volume", "owe alpha 0 0 0 262145");
    bad("a level above the largest", "owe alpha 0 0 262145 100");
    // 99999999999 does not fit in 32 bits, so it must be refused and not wrapped round into a
    // smaller number.
    bad("eleven digits", "owe alpha 0 0 0 99999999999");
    bad("a sign", "owe alpha 0 0 0 -1");
    bad("a plus", "owe alpha 0 0 0 +1");
    // A number has one spelling only, so a line that parses can be written again byte for byte.
    bad("a leading zero", "owe alpha 0 0 0 01");
    bad("letters in a number", "owe alpha 0 0 0 1x");
    bad("two blanks", "owe alpha  0 0 0 100");
    bad("a trailing blank", "owe alpha 0 0 0 100 ");
    bad("a tab", "owe alpha\t0 0 0 100");
    bad("33 channels", "owe a 0 0 0" + channels(33, 7));
    bad("a percent cut short", "owe al%2 0 0 0 100");
    bad("a percent at the end", "owe al% 0 0 0 100");
    bad("not hexadecimal", "owe al%zz 0 0 0 100");
    bad("lower-case hexadecimal", "owe al%3a 0 0 0 100");
    // %41 is the letter A, which may stand as it is. Like the lower-case %3a above, it would be a
    // second spelling of the same name.
    bad("a letter encoded needlessly", "owe al%41 0 0 0 100");
    bad("an encoded empty name", "owe  0 0 0 100");
    // The name alone fills maxLineBytes, so the line is over the limit whatever else it holds.
    bad("too long", "owe " + std::string(maxLineBytes, 'a') + " 0 0 0 100");
}

void tst_GuardianProtocol::parsesLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, good);
    QFETCH(Owed, owed);
    const Line parsed = parseLine(line.toStdString());
    QCOMPARE(parsed.kind == Line::Kind::Owe, good);
    if (good) {
        QVERIFY(parsed.owed == owed);
        // What Korvel writes for the entry is the line itself.
        QCOMPARE(QByteArray::fromStdString(oweLine(owed)), line + '\n');
    }
}

void tst_GuardianProtocol::gathersLists_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<std::vector<Owed>>("owed");
    QTest::addColumn<int>("refused");

    const Owed alpha{"alpha", false, 0, 0, {100, 100}};
    const Owed beta{"beta", true, 0, 0, {200}};
    const QByteArray both = "owe alpha 0 0 0 100 100\nowe beta 1 0 0 200\nend\n";
    QTest::newRow("one list") << QList<QByteArray>{both} << std::vector{alpha, beta} << 0;
    QTest::newRow("in bytes of one") << [&] {
        QList<QByteArray> bytes;
        for (const char c : both) {
            bytes << QByteArray(1, c);
        }
        return bytes;
    }() << std::vector{alpha, beta} << 0;
    QTest::newRow("nothing owed since")
        << QList<QByteArray>{both, "end\n"} << std::vector<Owed>{} << 0;
    // The unfinished list is neither taken nor counted as refused, and `both` stands.
    QTest::newRow("a list cut short is not taken")
        << QList<QByteArray>{both, "owe alpha 0 0 0 1 1\n"} << std::vector{alpha, beta} << 0;
    // A new list replaces the old one as a whole: alpha is gone, not carried over.
    QTest::newRow("a later list") << QList<QByteArray>{both, "owe beta 1 0 0 200\nend\n"}
                                  << std::vector{beta} << 0;
    // The first entry for a name wins: beta keeps its mute and its 200, and the second line counts
    // as refused.
    QTest::newRow("a name twice")
        << QList<QByteArray>{"owe beta 1 0 0 200\nowe beta 0 0 0 9\nend\n"} << std::vector{beta}
        << 1;
    QTest::newRow("a bad line among good ones")
        << QList<QByteArray>{"owe alpha 0 0 0 100 100\nowe gamma x\nowe beta 1 0 0 200\nend\n"}
        << std::vector{alpha, beta} << 1;
    // However long it grows, this is one refused line, and its line end lets the reader start
    // afresh with `both`.
    QTest::newRow("a line without end, then a good list")
        << QList<QByteArray>{QByteArray(3 * maxLineBytes, 'x'), "\n", both}
        << std::vector{alpha, beta} << 1;
    QTest::newRow("more outputs than a list takes") <<
        [] {
            QByteArray list;
            // Runs one past the limit: the entry numbered maxOutputs is refused, while those
            // before it are kept and the list is still taken.
            for (std::size_t i = 0; i <= maxOutputs; ++i) {
                list += "owe s" + QByteArray::number(qulonglong(i)) + " 0 0 0 1\n";
            }
            return QList<QByteArray>{list + "end\n"};
        }() <<
        [] {
            std::vector<Owed> owed;
            for (std::size_t i = 0; i < maxOutputs; ++i) {
                owed.push_back({"s" + std::to_string(i), false, 0, 0, {1}});
            }
            return owed;
        }() << 1;
}

void tst_GuardianProtocol::gathersLists()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(std::vector<Owed>, owed);
    QFETCH(int, refused);
    Reader reader;
    for (const QByteArray &chunk : chunks) {
        reader.take(std::string_view(chunk.constData(), std::size_t(chunk.size())));
    }
    QVERIFY(reader.owed() == owed);
    QCOMPARE(int(reader.refusedLines()), refused);
}

void tst_GuardianProtocol::namesComeBack_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << QByteArray("alsa_output.pci-0000_00_1f.3.analog-stereo");
    QTest::newRow("blanks and percent") << QByteArray("my sink 100%");
    QTest::newRow("not ASCII") << QByteArray("Kopfhörer");
    // Written raw, the line end would cut the entry in two.
    QTest::newRow("a line end") << QByteArray("two\nlines");
}

void tst_GuardianProtocol::namesComeBack()
{
    QFETCH(QByteArray, name);
    const std::vector<Owed> owed{{name.toStdString(), true, 5, 9, {1, 2, 3}}};
    Reader reader;
    // The text has to close with its own "end" line, or the reader would not take the list.
    QVERIFY(reader.take(listText(owed)));
    QVERIFY(reader.owed() == owed);
}

void tst_GuardianProtocol::korvelsLevel_data()
{
    QTest::addColumn<std::uint32_t>("low");
    QTest::addColumn<std::uint32_t>("high");
    QTest::addColumn<std::vector<std::uint32_t>>("volumes");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("korvels");

    using V = std::vector<std::uint32_t>;
    QTest::newRow("silence") << 0U << 0U << V{0, 0} << false << true;
    QTest::newRow("silence, muted by the user") << 0U << 0U << V{0, 0} << true << true;
    QTest::newRow("silence, one channel turned") << 0U << 0U << V{0, 5000} << false << false;
    // With no channel read there is nothing to go by, and the answer is no.
    QTest::newRow("no channels") << 0U << 0U << V{} << false << false;
    QTest::newRow("the fade's last step") << 11000U << 13107U << V{13107, 13107} << false << true;
    QTest::newRow("the step before") << 11000U << 13107U << V{11000} << false << true;
    // 13110 is 3 above the high level and 10995 is 5 below the low one; both still count as
    // inside.
    QTest::newRow("a server's rounding") << 11000U << 13107U << V{13110, 10995} << false << true;
    QTest::newRow("turned up past the fade") << 11000U << 13107U << V{20000} << false << false;
    QTest::newRow("turned down under it") << 11000U << 13107U << V{5000} << false << false;
    // 13107 is within the range, but a mute during the fade counts as the user's doing. At
    // silence, as in the second row, a mute does not matter.
    QTest::newRow("muted during the fade") << 11000U << 13107U << V{13107} << true << false;
    QTest::newRow("at silence, the fade begun") << 0U << 1285U << V{0} << false << true;
}

void tst_GuardianProtocol::korvelsLevel()
{
    QFETCH(std::uint32_t, low);
    QFETCH(std::uint32_t, high);
    QFETCH(std::vector<std::uint32_t>, volumes);
    QFETCH(bool, muted);
    QFETCH(bool, korvels);
    // The {1, 1} are the volumes owed to the user and have no part in the answer: rows with a
    // single channel read pass as well.
    QCOMPARE(atKorvelLevel({"a", false, low, high, {1, 1}}, volumes, muted), korvels);
}

QTEST_APPLESS_MAIN(tst_GuardianProtocol)
#include "tst_guardianprotocol.moc"
