// Notes the moment each tick reaches a clock, before its handler runs.
#pragma once

#include "Stopwatch.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <vector>

class TickWatch : public QObject {
public:
    explicit TickWatch(QTimer* clock) { clock->installEventFilter(this); }
    std::vector<std::int64_t> arrivals;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            arrivals.push_back(MonotonicNs());
        return QObject::eventFilter(watched, event);
    }
};
