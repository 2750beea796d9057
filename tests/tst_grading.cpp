#include "grading.h"
#include "tally.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class GradingTest : public QObject
{
    Q_OBJECT

private slots:
    void grade_data();
    void grade();
    void totalWrong_data();
    void totalWrong();
};

void GradingTest::grade_data()
{
    QTest::addColumn<double>("totalWrong");
    QTest::addColumn<QString>("caption");
    QTest::newRow("none") << 0.0 << u" 5"_s;
    QTest::newRow("one") << 1.0 << u" 4"_s;
    QTest::newRow("four") << 4.0 << u" 4"_s;
    QTest::newRow("five") << 5.0 << u" 3"_s;
    QTest::newRow("eight") << 8.0 << u" 3"_s;
    QTest::newRow("nine") << 9.0 << u" 2"_s;
    QTest::newRow("twelve") << 12.0 << u" 2"_s;
    QTest::newRow("thirteen") << 13.0 << u" 1"_s;
    QTest::newRow("sixteen") << 16.0 << u" 1"_s;
    QTest::newRow("seventeen") << 17.0 << u" 0"_s;
    QTest::newRow("twenty") << 20.0 << u" 0"_s;
    QTest::newRow("twenty-one") << 21.0 << u" 0"_s;
    QTest::newRow("twenty-two") << 22.0 << u" 0"_s;
    QTest::newRow("twenty-three") << 23.0 << u" 0"_s;
    QTest::newRow("twenty-four") << 24.0 << u"-1"_s;
    QTest::newRow("twenty-seven") << 27.0 << u"-1"_s;
    QTest::newRow("twenty-eight") << 28.0 << u"-2"_s;
    QTest::newRow("thirty-one") << 31.0 << u"-2"_s;
    QTest::newRow("forty-four") << 44.0 << u"-6"_s;
    QTest::newRow("largest") << 327670.0 << u"-81912"_s;
    // A half of 20 - TotalWrong goes to the even neighbour before the division. Each of these
    // halves has an odd neighbour on the other side of a multiple of 4, so rounding it down or
    // toward zero (19.5 to 19) or up (-3.5 to -3) gives another grade. Rounding halves away from
    // zero gives the same grade for every total, since the multiples of 4 are even.
    QTest::newRow("half-to-even-up") << 0.5 << u" 5"_s;     // 19.5 -> 20 -> 5, not 19 -> 4
    QTest::newRow("half-to-even-down") << 23.5 << u"-1"_s;  // -3.5 -> -4 -> -1, not -3 -> 0
}

void GradingTest::grade()
{
    QFETCH(double, totalWrong);
    QFETCH(QString, caption);
    QCOMPARE(FormatTally(Grade(totalWrong)), caption);
}

void GradingTest::totalWrong_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("total");
    QTest::newRow("none") << QList<double> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } << 0.0;
    QTest::newRow("one-to-ten") << QList<double> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << 55.0;
    QTest::newRow("largest") << QList<double> { 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767 }
                             << 327670.0;
    // Past 2^53 a double holds only even numbers, and a sum halfway between two goes to the one
    // whose last bit is 0: 2^53 + 1 stays 2^53, and 2^53 + 9 becomes 2^53 + 8. Added from the
    // left, each 1 after 2^53 is lost; added in any other order, the ones first meet each other.
    QTest::newRow("large-first") << QList<double> { 9007199254740992.0, 1, 1, 1, 1, 1, 1, 1, 1, 1 }
                                 << 9007199254740992.0;
    QTest::newRow("large-last") << QList<double> { 1, 1, 1, 1, 1, 1, 1, 1, 1, 9007199254740992.0 }
                                << 9007199254741000.0;
}

// Nine additions from left to right.
void GradingTest::totalWrong()
{
    QFETCH(QList<double>, values);
    QFETCH(double, total);
    std::array<double, 10> read {};
    QCOMPARE(values.size(), qsizetype(read.size()));
    std::copy(values.cbegin(), values.cend(), read.begin());
    // Exactly: QCOMPARE holds doubles this close to be equal.
    const double sum = TotalWrong(read);
    QVERIFY2(sum == total, qPrintable(u"%1, not %2"_s.arg(sum, 0, 'f', 1).arg(total, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(GradingTest)
#include "tst_grading.moc"
