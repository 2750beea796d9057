#include "applicationdescription.h"
#include "form.h"
#include "runapplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

// A program of the toolkit, run as the real program runs, with one window whose handler lets an
// error out: its Load or the Click of its Command1, as the first argument says, with an error of
// the type that the second names (toolkit, standard, number, other). Its user is played in the
// process itself, for the offscreen platform has no screen that another process could reach:
// it presses Command1, writes the error report that it finds on stdout and, when the test writes
// a line to its stdin, dismisses the report.

namespace {

const WindowLayout ErrorWindowLayout {
    .caption = u"A"_s,
    .client = {3000, 1500},
    .controls = { { u"Command1"_s, ControlKind::Button, InWindow, 1500, 900, 1215, 495, u"Далее"_s } },
    .tabOrder = { u"Command1"_s },
};

struct NotAStandardError {};

std::string g_where;
std::string g_kind;

class ErrorWindow : public Form
{
public:
    explicit ErrorWindow(const QString &name)
        : Form(name, ErrorWindowLayout)
    {
    }

protected:
    void Load() override
    {
        if (g_where == "load")
            raise();
    }
    void Click() override { raise(); }

private:
    void raise()
    {
        if (g_kind == "toolkit")
            label(u"Label9");
        if (g_kind == "standard")
            throw std::runtime_error("Сбой");
        if (g_kind == "number")
            throw 42;
        throw NotAStandardError();
    }
};

void playUser()
{
    auto *user = new QTimer(qApp);
    QObject::connect(user, &QTimer::timeout, user, [user] {
        if (auto *report = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            user->stop();
            std::cout << "report\n"
                      << (report->icon() == QMessageBox::Critical ? "critical\n" : "not critical\n")
                      << report->windowTitle().toStdString() << '\n'
                      << report->text().toStdString() << "\nend of report" << std::endl;
            std::string line;
            std::getline(std::cin, line);
            report->button(QMessageBox::Ok)->click();
            return;
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"A" && window->isVisible()) {
                // Pressed after this tick: a timer does not fire again while its own tick runs,
                // and the report's event loop runs inside the press.
                if (auto *button = window->findChild<QPushButton *>(u"Command1"_s))
                    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            }
        }
    });
    user->start(10);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(playUser)

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    g_where = argv[1];
    g_kind = argv[2];
    ApplicationDescription description;
    description.windows.append({ u"A"_s, [](const QString &name) { return std::make_unique<ErrorWindow>(name); } });
    description.startWindow = u"A"_s;
    return runApplication(argv, description);
}
