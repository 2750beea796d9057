#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>

class Form;

// The Qt widget of a Form's window; tells the toolkit when the user closes it.
class FormWindow : public QWidget
{
public:
    explicit FormWindow(Form &form);

    // Before the first showing: the whole window, its client area and the frame that the window
    // manager puts around it, is placed in the centre of the screen.
    void centreOnScreen();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void placeCentred(const QMargins &frame);

    Form &m_form;
    // Where the client area was put for its frame to be centred, as long as the window stays there.
    std::optional<QPoint> m_centredAt;
};
