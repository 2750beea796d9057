#pragma once

#include <QImage>
#include <QWidget>

// A picture box without a border: its bitmap drawn pixel for pixel from the top-left corner,
// never scaled, cut off at the box's edges, the box's own background beyond it.
class PictureBox : public QWidget
{
public:
    // An empty path leaves the box without a picture; a bitmap that cannot be loaded is a failing call.
    explicit PictureBox(const QString &picturePath);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
