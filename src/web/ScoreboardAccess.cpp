// Who may read the browser scoreboard.
#include "web/ScoreboardAccess.h"

#include <QRandomGenerator>
#include <QUrlQuery>

// Only a network reach gets a MachineAddresses; for this computer alone m_machine stays null, so
// knownHost accepts the loopback names only and linkHost gives 127.0.0.1. Copies of this access
// share the one MachineAddresses through the shared pointer.
ScoreboardAccess::ScoreboardAccess(ScoreboardReach reach, QByteArray key, quint16 pagePort,
                                   MachineAddresses::Source addresses)
    : m_key(std::move(key)), m_pagePort(pagePort)
{
    if (reach == ScoreboardReach::Network)
        m_machine = std::make_shared<MachineAddresses>(std::move(addresses));
}

QString ScoreboardAccess::linkHost() const
{
    return m_machine ? m_machine->linkHost() : QStringLiteral("127.0.0.1");
}

bool ScoreboardAccess::followAddresses() const
{
    return m_machine && m_machine->refresh();
}



// An empty key never matches, so a default-made access refuses every key. A length mismatch
// returns at once; only the bytes of equal-length keys are compared in steady time.
bool ScoreboardAccess::keyMatches(const QByteArray& given) const
{
    if (m_key.isEmpty() || given.size() != m_key.size())
        return false;
    unsigned char differ = 0;
    // Every byte is XORed and ORed into one value with no early exit, so any differing bit leaves
    // it nonzero.
    for (qsizetype i = 0; i < m_key.size(); ++i)
        differ |= static_cast<unsigned char>(m_key[i] ^ given[i]);
    return differ == 0;
}

bool ScoreboardAccess::knownHost(const QString& host) const
{
    const QString asked = host.toLower();
    // The loopback names pass even on the network; any other name goes to MachineAddresses, which
    // may read the addresses again before answering.
    if (asked == QLatin1String("127.0.0.1") || asked == QLatin1String("localhost") || asked == QLatin1String("::1"))
        return true;
    return m_machine && m_machine->knows(asked);
}

bool ScoreboardAccess::hostAllowed(const QByteArray& hostHeader) const
{
    if (hostHeader.isEmpty() || hostHeader.size() > 255)
        return false;
    const QUrl url(QStringLiteral("http://") + QString::fromLatin1(hostHeader), QUrl::StrictMode);
    return url.isValid() && url.path().isEmpty() && url.userInfo().isEmpty() && url.port() == m_pagePort
        && knownHost(url.host());
}

bool ScoreboardAccess::originAllowed(const QString& origin) const
{
    if (origin.size() > 300)
        return false;
    const QUrl url(origin, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("http") && url.path().isEmpty()
        && url.userInfo().isEmpty() && url.port() == m_pagePort && knownHost(url.host());
}

QUrl ScoreboardAccess::link(const QString& path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(linkHost());
    url.setPort(m_pagePort);
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), QString::fromLatin1(m_key));
    url.setQuery(query);
    return url;
}
