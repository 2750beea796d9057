#pragma once

#include "controls.h"
#include "windowlayout.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>

class FormWindow;
class QWidget;

// A top-level window of the toolkit, built from its fixed layout on its first load. A window
// type derives from it and gives its two handlers: Load and the Click of Command1.
// Form and Toolkit know each other because the Toolkit holds every Form and every event of a Form
// must reach its handler through the Toolkit's error guard.
class Form
{
public:
    Form(QString name, WindowLayout layout);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    QString name() const;

    // Loads the window if it is not loaded yet (its Load handler runs to its end inside this
    // call), then shows it, modeless and without owner; centred on the screen at its first showing.
    void Show();
    // Visible set to false: the window is hidden, stays loaded and keeps the state of its controls.
    void Hide();
    bool isVisible() const;

    // The window's controls by name. Reaching a control loads its window first, as any reference
    // to a window's control does in the toolkit; a name the layout does not have is a failing call.
    Label label(QStringView name);
    OptionButton option(QStringView name);

    // The window itself, for the toolkit's own use and for tests.
    QWidget *widget() const;

protected:
    virtual void Load() = 0;
    virtual void Click() = 0;

private:
    using Controls = QHash<QString, QWidget *>;

    void load();
    void build();
    Controls createControls();
    void applyAppearance(const Controls &controls);
    void placeControls(const Controls &controls);
    void stackControls(const Controls &controls);
    void groupOptions(const Controls &controls);
    void connectCommand1(const Controls &controls);
    void setTabOrder(const Controls &controls);
    template<typename Widget>
    Widget *control(QStringView name);

    const QString m_name;
    const WindowLayout m_layout;
    std::unique_ptr<FormWindow> m_window;
    bool m_loaded = false;
    bool m_shownBefore = false;
};
