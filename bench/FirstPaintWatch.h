// Ends a start-up probe once its main window has been shown and painted in
// full for the first time: prints the time since the given origin and the
// process's peak memory so far, then quits the application.
//
// Printed on standard output, one line:
//   first_paint_ns=<nanoseconds since the origin> peak_rss_kib=<KiB>
#pragma once

#include <QObject>

#include <cstdint>

class QCoreApplication;

class FirstPaintWatch : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application for the first paint of a main
    // window (a QMainWindow), whoever makes it. originNs: a CLOCK_MONOTONIC
    // time in nanoseconds, taken by the parent just before it started this
    // process.
    FirstPaintWatch(QCoreApplication* app, std::int64_t originNs);

    // The origin given on the command line (the first argument), or now.
    static std::int64_t OriginFromArguments(int argc, char** argv);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    std::int64_t m_originNs;
    bool m_painted = false;
};
