/*
 * Sets application-wide values through static Qt calls, which runApplication makes after
 * constructing QApplication and before any window.
 */
#include "programmetadata.h"

#include "applicationdescription.h"

#include <QApplication>
#include <QIcon>

void applyProgramMetadata(const ProgramMetadata &metadata)
{
    QApplication::setApplicationVersion(metadata.version);
    QApplication::setWindowIcon(QIcon(metadata.icon));
    QGuiApplication::setDesktopFileName(metadata.desktopEntry);
}
