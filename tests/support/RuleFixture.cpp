// The show's rules without a window.
#include "support/RuleFixture.h"

#include "feed/RunHandler.h"
#include "state/StartupHandlers.h"
#include "support/RosterBytes.h"

RuleFixture::RuleFixture(std::optional<QByteArray> roster)
    : m_path(m_dir.filePath(QStringLiteral("data/quandrel.txt"))),
      m_store(m_state.rosterPath, m_messages),
      m_context{m_state, m_progress, m_screen, m_messages, m_store, m_feed, m_path}
{
    if (roster)
        WriteBytes(m_path, *roster);
    run(OnWindowLoad);
    run(OnWindowActivate);
}

void RuleFixture::run(ShowHandler handler)
{
    RunHandler(m_context, handler);
}
