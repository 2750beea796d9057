#include "formwindow.h"

#include "toolkit.h"

#include <QCloseEvent>

FormWindow::FormWindow(Form &form)
    : m_form(form)
{
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // Closing through the frame only hides the window: it stays loaded like any hidden window.
    event->accept();
    QWidget::closeEvent(event);
    Toolkit::current().windowClosed(m_form);
}
