#pragma once

#include "controls.h"
#include "windowlayout.h"

#include <QString>
#include <QStringView>

#include <memory>

class FormWindow;
class QWidget;

// A top-level window of the toolkit, built from its fixed layout on its first load. A window
// type derives from it and gives its two handlers: Load and the Click of Command1.
class Form
{
public:
    explicit Form(WindowLayout layout);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    QString name() const;

    // Loads the window if it is not loaded yet (its Load handler runs to its end inside this
    // call), then shows it, modeless and without owner; centred on the screen at its first showing.
    void Show();
    // Hidden, the window stays loaded and keeps the state of its controls.
    void setVisible(bool visible);
    bool isVisible() const;

    // The window's controls by name; a name the layout does not have is a failing call.
    Label label(QStringView name);
    OptionButton option(QStringView name);

    // The window itself, for the toolkit's own use and for tests.
    QWidget *widget() const;

protected:
    virtual void Load() = 0;
    virtual void Click() = 0;

private:
    friend class Toolkit;
    friend class FormWindow;

    void load();
    void build();
    template<typename Widget>
    Widget *control(QStringView name);

    QString m_name;
    WindowLayout m_layout;
    std::unique_ptr<FormWindow> m_window;
    bool m_loaded = false;
    bool m_shownBefore = false;
};
