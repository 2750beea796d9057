/*
 * Checks FormatTally() and ParseTally() on chosen values, against each other over a whole range,
 * and under a Russian locale. The tables hold the edge cases; the two remaining tests have no data
 * rows.
 */
#include "tally.h"

#include <QLocale>
#include <QTest>

#include <clocale>

using namespace Qt::Literals::StringLiterals;

class TallyTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void parse_data();
    void parse();
    void roundTrip();
    void russianLocale();
};

// A number that is not negative gets a blank where the minus sign would stand, and thousands are
// not grouped.
void TallyTest::format_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << u" 0"_s;
    QTest::newRow("one") << 1 << u" 1"_s;
    QTest::newRow("largest-count") << 32767 << u" 32767"_s;
    QTest::newRow("no-group") << 1000 << u" 1000"_s;
    QTest::newRow("negative") << -1 << u"-1"_s;
    QTest::newRow("lowest-grade") << -81912 << u"-81912"_s;
    QTest::newRow("int-min") << std::numeric_limits<int>::min() << u"-2147483648"_s;
}

void TallyTest::format()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(FormatTally(value), text);
}

// Leading blanks are skipped and digits read up to the first other character, so " 1 2" gives 1
// and " 7?x" gives 7. Text without a leading number gives 0.
void TallyTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << u" 0"_s << 0.0;
    QTest::newRow("largest") << u" 32767"_s << 32767.0;
    QTest::newRow("mark") << u"?"_s << 0.0;
    QTest::newRow("mark3") << u"???"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("blanks") << u"   "_s << 0.0;
    QTest::newRow("no-blank") << u"12"_s << 12.0;
    QTest::newRow("many-blanks") << u"   42"_s << 42.0;
    QTest::newRow("trailing") << u" 7?x"_s << 7.0;
    QTest::newRow("digits-then-blank") << u" 1 2"_s << 1.0;
    QTest::newRow("leading-zeros") << u" 007"_s << 7.0;
    QTest::newRow("text-first") << u"a1"_s << 0.0;
}

void TallyTest::parse()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ParseTally(text), value);
}

void TallyTest::roundTrip()
{
    // One loop instead of 32768 data rows; the first number that does not come back ends the test.
    for (int n = 0; n <= 32767; ++n) {
        if (ParseTally(FormatTally(n)) != n)
            QFAIL(qPrintable(u"ParseTally(FormatTally(%1)) gave %2"_s.arg(n).arg(ParseTally(FormatTally(n)))));
    }
}

void TallyTest::russianLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const char *cLocale = std::setlocale(LC_ALL, "ru_RU.UTF-8");
    const QString text = FormatTally(1000);
    const double value = ParseTally(u" 1000"_s);
    // Both locales are put back before the comparisons, since a failed QCOMPARE returns at once
    // and would leave the Russian ones set.
    QLocale::setDefault(previous);
    std::setlocale(LC_ALL, "C");
    QCOMPARE(text, u" 1000"_s);
    QCOMPARE(value, 1000.0);
    // setlocale() returns null and changes nothing when the system lacks the locale.
    if (!cLocale)
        qInfo("ru_RU.UTF-8 is not generated here; only Qt's default locale was Russian");
}

QTEST_GUILESS_MAIN(TallyTest)
#include "tst_tally.moc"
