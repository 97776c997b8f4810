// Writes the program's emblem as the desktop's icon files, one PNG a size in the
// folder layout of an icon theme: <folder>/hicolor/<size>x<size>/apps/quandrel.png.
#include "pictures/RingsPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: " << arguments.value(0) << " <output folder>\n";
        return 2;
    }
    for (int size : RingsPictureSizes()) {
        const QString folder =
            QStringLiteral("%1/hicolor/%2x%2/apps").arg(arguments.at(1)).arg(size);
        QSaveFile file(folder + QStringLiteral("/quandrel.png"));
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)
            || !RingsPicture(size).save(&file, "PNG") || !file.commit()) {
            err << "cannot write " << file.fileName() << ": " << file.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}
