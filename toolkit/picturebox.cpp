/*
 * Loads the bitmap once, in the constructor, so that painting needs no file access and a failed
 * load throws before the box is usable.
 */
#include "picturebox.h"

#include "toolkiterror.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

PictureBox::PictureBox(const QString &picturePath)
{
    setAutoFillBackground(true);
    if (picturePath.isEmpty())
        return;
    if (!m_picture.load(picturePath))
        throw ToolkitError(u"Не удалось загрузить рисунок %1."_s.arg(picturePath));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
