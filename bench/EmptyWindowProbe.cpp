// The yardstick for start-up: an empty Qt main window with a menu bar, shown
// maximised, ended by its first full paint. Links Qt alone.
//
//   bench_empty_window <origin-ns>
#include "FirstPaintWatch.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv)
{
    const std::int64_t origin = FirstPaintWatch::OriginFromArguments(argc, argv);
    QApplication app(argc, argv);
    new FirstPaintWatch(&app, origin);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.showMaximized();
    return app.exec();
}
