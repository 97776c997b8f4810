// The show's rules without a window.
#include "support/RuleFixture.h"

#include "state/StartupHandlers.h"
#include "support/RosterBytes.h"

RuleFixture::RuleFixture(std::optional<QByteArray> roster)
    : m_path(m_dir.filePath(QStringLiteral("data/quandrel.txt")))
{
    // With nullopt the file stays missing, but an empty array still writes an empty file.
    if (roster)
        WriteBytes(m_path, *roster);
    m_show = std::make_unique<Show>(m_messages, m_path);
    m_screen = std::make_unique<RecordingScreen>(m_show->boardScreen());
    // The requests are wired before the start-up handlers run, so every dialog or close they ask
    // for is counted.
    m_show->setWindowRequests(m_screen->requests());
    run(OnWindowLoad);
    run(OnWindowActivate);
}

void RuleFixture::run(ShowHandler handler)
{
    m_show->run(handler);
}
