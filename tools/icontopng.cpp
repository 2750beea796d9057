#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

// Writes the image that a window shows of the icon file at the given size as a PNG file, for
// the desktop's icon theme. Run by the build; it writes nothing into assets/.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("Usage: icontopng ICON-FILE SIZE PNG-FILE\n", stderr);
        return 2;
    }
    const QIcon icon(arguments[1]);
    const QSize size(arguments[2].toInt(), arguments[2].toInt());
    if (!icon.availableSizes().contains(size)) {
        std::fprintf(stderr, "icontopng: %s has no image of %s pixels\n", qPrintable(arguments[1]),
                     qPrintable(arguments[2]));
        return 1;
    }
    if (!icon.pixmap(size).toImage().save(arguments[3], "PNG")) {
        std::fprintf(stderr, "icontopng: cannot write %s\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
