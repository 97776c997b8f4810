// Watches the paint events of one window's widgets: which widgets were painted
// and how much of the window was repainted since the last reset.
#pragma once

#include <QObject>
#include <QRegion>
#include <QStringList>

class QWidget;

class PaintCounter : public QObject {
    Q_OBJECT
public:
    explicit PaintCounter(QWidget* window);
    ~PaintCounter() override;

    void reset();
    int paintEvents() const { return m_events; }
    // The painted widgets by object name (class name when unnamed), each once, sorted.
    QStringList paintedWidgets() const;
    // The part of the window repainted, in window pixels, and as a share of it.
    qint64 paintedPixels() const;
    double paintedShare() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    int m_events = 0;
    QStringList m_names;
    QRegion m_region;
};
