/*
 * Pins down the arithmetic that turns a total into a grade caption: the total is taken from 20,
 * rounded half to even, then divided by 4 with the fraction dropped. Each table row runs through
 * Grade and FormatTally together, so a failing row can come from either; TotalWrong is tested
 * apart.
 */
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
    void totalAddsInOrder();
};

void GradingTest::grade_data()
{
    QTest::addColumn<double>("totalWrong");
    QTest::addColumn<QString>("caption");
    // A single-digit grade keeps a leading space where a negative one has its minus sign.
    QTest::newRow("none") << 0.0 << u" 5"_s;
    QTest::newRow("one") << 1.0 << u" 4"_s;
    QTest::newRow("four") << 4.0 << u" 4"_s;
    // 4 leaves 16 and still gives 4; 5 leaves 15, and 15 / 4 drops to 3.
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
    // Division cuts toward zero: 23 leaves -3, which gives 0, not -1.
    QTest::newRow("twenty-three") << 23.0 << u" 0"_s;
    QTest::newRow("twenty-four") << 24.0 << u"-1"_s;
    QTest::newRow("twenty-seven") << 27.0 << u"-1"_s;
    QTest::newRow("twenty-eight") << 28.0 << u"-2"_s;
    QTest::newRow("thirty-one") << 31.0 << u"-2"_s;
    QTest::newRow("forty-four") << 44.0 << u"-6"_s;
    // -327650 / 4 is -81912.5, cut to -81912.
    QTest::newRow("largest") << 327670.0 << u"-81912"_s;
    QTest::newRow("half-to-even-down") << 1.5 << u" 4"_s;   // 18.5 -> 18 -> 4
    QTest::newRow("half-to-even-up") << 0.5 << u" 5"_s;     // 19.5 -> 20 -> 5
    QTest::newRow("half-negative") << 22.5 << u" 0"_s;      // -2.5 -> -2 -> 0
}

void GradingTest::grade()
{
    QFETCH(double, totalWrong);
    QFETCH(QString, caption);
    QCOMPARE(FormatTally(Grade(totalWrong)), caption);
}

void GradingTest::totalAddsInOrder()
{
    QCOMPARE(TotalWrong({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0.0);
    QCOMPARE(TotalWrong({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 55.0);
    // This sum would overflow a 16-bit accumulator.
    QCOMPARE(TotalWrong({32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}),
             327670.0);
}

QTEST_GUILESS_MAIN(GradingTest)
#include "tst_grading.moc"
