#include "bmpfile.h"
#include "icon.h"
#include "icowriter.h"
#include "picturedrawing.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw std::runtime_error(u"Cannot write %1: %2"_s.arg(path, file.errorString()).toStdString());
}

} // namespace

// Draws the question pictures and the program's icon into the directory given on the command line.
int main(int argc, char **argv)
{
    // The pictures never depend on a display: the offscreen platform reads the fonts through
    // fontconfig alone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("Usage: drawassets OUTPUT-DIRECTORY\n", stderr);
        return 2;
    }
    try {
        const QDir output(arguments[1]);
        if (!output.mkpath(u"."_s))
            throw std::runtime_error(u"Cannot create %1"_s.arg(output.path()).toStdString());
        for (const PictureDescription &picture : Pictures)
            writeFile(output.filePath(picture.fileName), bmpFile(drawPicture(picture)));
        writeFile(output.filePath(u"physicstest.ico"_s), icoFile(programIcon()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "drawassets: %s\n", error.what());
        return 1;
    }
    return 0;
}
