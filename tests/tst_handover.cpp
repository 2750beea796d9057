#include "answerscripts.h"
#include "program.h"
#include "recordingend.h"
#include "toolkit.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The windows on the screen, in the order of their names' numbers.
QString shownWindows()
{
    QStringList shown;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget->objectName());
    }
    std::sort(shown.begin(), shown.end(), [](const QString &a, const QString &b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    });
    return shown.join(u' ');
}

// Writes down each step of the hand-overs with the windows shown at that moment: a window's
// instance being created (its Load follows inside Show), a window shown once loaded, a window
// hidden.
class HandOverLog : public QObject
{
public:
    QStringList steps;

    void created(const QString &window) { steps.append(u"create %1: %2 shown"_s.arg(window, shownWindows())); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            steps.append(u"%1 %2: %3 shown"_s.arg(event->type() == QEvent::Show ? u"show"_s : u"hide"_s,
                                                 widget->objectName(), shownWindows()));
        return false;
    }
};

} // namespace

// The order of a hand-over: the next window is created, loaded and shown while this one is still
// on the screen, and only then is this one hidden; so Form10 is still shown while Form11 loads
// and ShowResult reads the tallies.
class HandOverTest : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
};

void HandOverTest::order_data()
{
    QTest::addColumn<int>("question");
    for (qsizetype i = 0; i < AnswerScripts.size(); ++i)
        QTest::newRow(qPrintable(AnswerScripts[i].window.toLower())) << int(i);
}

void HandOverTest::order()
{
    QFETCH(int, question);
    HandOverLog log;
    ApplicationDescription description = physicsTest();
    for (WindowDescription &window : description.windows) {
        window.create = [&log, create = window.create](const QString &name) {
            log.created(name);
            return create(name);
        };
    }
    RecordingEnd end;
    Toolkit toolkit(description, end);
    toolkit.start();
    qApp->installEventFilter(&log);
    for (int i = 0; i <= question; ++i) {
        const AnswerScript &script = AnswerScripts[i];
        QWidget *window = toolkit.existingInstance(script.window)->widget();
        log.steps.clear();
        QTest::mouseClick(window->findChild<QRadioButton *>(script.right), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    }
    const AnswerScript &script = AnswerScripts[question];
    const QStringList expected {
        u"create %1: %2 shown"_s.arg(script.next, script.window),
        u"show %1: %2 %1 shown"_s.arg(script.next, script.window),
        u"hide %2: %1 shown"_s.arg(script.next, script.window),
    };
    QCOMPARE(log.steps, expected);
    QVERIFY(end.reports.isEmpty());
}

QTEST_MAIN(HandOverTest)
#include "tst_handover.moc"
