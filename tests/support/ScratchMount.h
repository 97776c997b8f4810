// A small memory file system mounted for one test, where the system allows it
// (the superuser, with mounting permitted): a place that can be filled up or
// made read-only for real, which permissions alone cannot do for the superuser.
#pragma once

#include <QString>
#include <QTemporaryDir>

class ScratchMount {
public:
    explicit ScratchMount(int kilobytes);
    ~ScratchMount();

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    // Why it could not be mounted.
    QString refusal() const { return m_refusal; }
    bool makeReadOnly();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_refusal;
};
