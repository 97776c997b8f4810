// A real main window, offscreen, over a working roster file in a temporary folder.
#include "support/ShowFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The bytes are written before the Show is made, because the show reads the roster at start-up;
// std::nullopt writes nothing, so the file is missing.
ShowFixture::ShowFixture(std::optional<QByteArray> roster)
{
    if (roster)
        writeRoster(*roster);
    m_show = std::make_unique<Show>(m_messages, rosterPath());
    m_window = std::make_unique<QuandrelWindow>(*m_show);
}

ShowFixture::ShowFixture(const std::function<void(const QString& rosterPath)>& prepare)
{
    // The folder is made first, so prepare can write straight to the path.
    QDir().mkpath(QFileInfo(rosterPath()).absolutePath());
    prepare(rosterPath());
    m_show = std::make_unique<Show>(m_messages, rosterPath());
    m_window = std::make_unique<QuandrelWindow>(*m_show);
}

void ShowFixture::show()
{
    m_window->show();
    // A failed QVERIFY returns from show() at once and marks the test failed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCoreApplication::processEvents();
}

QStringList ShowFixture::names()
{
    QStringList held;
    // Positions run from 1 to playerCount, so index 0 is never read.
    for (int position = 1; position <= state().playerCount; ++position)
        held.append(state().playerName[position]);
    return held;
}
