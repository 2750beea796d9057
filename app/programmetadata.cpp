#include "programmetadata.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::Literals::StringLiterals;

void applyProgramMetadata()
{
    // The version text comes from the project's version in the build, like the version record's.
    QApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION_TEXT));
    QApplication::setWindowIcon(QIcon(u":/icon/physicstest.ico"_s));
    QGuiApplication::setDesktopFileName(u"physicstest"_s);
}
