#include "childprocess.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int WaitMilliseconds = 10000;
// How long the program must go on waiting for its user while the report is shown.
constexpr int ReportShownMilliseconds = 300;

} // namespace

// The program's real end on an error that no handler handles, in a process of its own on the
// offscreen platform: the report shown to the user as a critical message, the program waiting
// until the user dismisses it, then ending with exit code 1; whatever the type of the error, and
// whether it leaves Load at the start or the Click of Command1.
class ErrorEndingTest : public QObject
{
    Q_OBJECT

private slots:
    void reportThenEnd_data();
    void reportThenEnd();
    void cleanup();

private:
    ChildProcess m_program;
};

void ErrorEndingTest::reportThenEnd_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const QString unknown = u"Ошибка выполнения программы:\nНеизвестная ошибка."_s;
    QTest::newRow("load-toolkit")
        << u"load"_s << u"toolkit"_s << u"Ошибка выполнения программы:\nОкно A не содержит элемента Label9."_s;
    QTest::newRow("click-toolkit")
        << u"click"_s << u"toolkit"_s << u"Ошибка выполнения программы:\nОкно A не содержит элемента Label9."_s;
    QTest::newRow("click-standard") << u"click"_s << u"standard"_s << u"Ошибка выполнения программы:\nСбой"_s;
    QTest::newRow("click-number") << u"click"_s << u"number"_s << unknown;
    QTest::newRow("click-other-class") << u"click"_s << u"other"_s << unknown;
}

void ErrorEndingTest::reportThenEnd()
{
    QFETCH(QString, where);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    m_program.start(QStringLiteral(ERROR_PROGRAM), { where, kind });
    QVERIFY2(m_program.waitForStarted(), ERROR_PROGRAM);

    QStringList report;
    while (!report.endsWith(u"end of report"_s)) {
        if (!m_program.canReadLine()) {
            QVERIFY2(m_program.waitForReadyRead(WaitMilliseconds),
                     qPrintable(u"no error report; so far: "_s + report.join(u'|')));
            continue;
        }
        report.append(QString::fromUtf8(m_program.readLine()).chopped(1));
    }
    QCOMPARE(report.join(u'\n'), u"report\ncritical\nОшибка\n%1\nend of report"_s.arg(text));

    QVERIFY(!m_program.waitForFinished(ReportShownMilliseconds));
    m_program.write("dismiss\n");
    QVERIFY2(m_program.waitForFinished(WaitMilliseconds), "the program has not ended after its report");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 1);
}

void ErrorEndingTest::cleanup()
{
    m_program.end();
}

QTEST_GUILESS_MAIN(ErrorEndingTest)
#include "tst_errorending.moc"
