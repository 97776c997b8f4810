// Who may read the browser scoreboard.
#include "web/ScoreboardAccess.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QUrlQuery>

namespace {

QString plainAddress(QHostAddress address)
{
    address.setScopeId(QString());
    return address.toString().toLower();
}

// This computer's first address on a network that is up: IPv4 first, as
// people type them; the loopback address when there is none.
QString networkAddress()
{
    QString firstIpv6;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                return address.toString();
            if (firstIpv6.isEmpty() && address.protocol() == QAbstractSocket::IPv6Protocol && !address.isLinkLocal())
                firstIpv6 = plainAddress(address);
        }
    }
    return firstIpv6.isEmpty() ? QStringLiteral("127.0.0.1") : firstIpv6;
}

} // namespace

struct ScoreboardAccess::Names {
    QStringList hosts; // lower case, addresses without brackets
    QString linkHost;
};

ScoreboardAccess::ScoreboardAccess(ScoreboardReach reach, QByteArray key, quint16 pagePort)
    : m_reach(reach), m_key(std::move(key)), m_pagePort(pagePort),
      m_names(std::make_shared<std::unique_ptr<Names>>())
{
}

const ScoreboardAccess::Names& ScoreboardAccess::names() const
{
    if (!m_names)
        m_names = std::make_shared<std::unique_ptr<Names>>();
    std::unique_ptr<Names>& found = *m_names;
    if (found)
        return *found;
    found = std::make_unique<Names>();
    QStringList& hosts = found->hosts;
    hosts = {QStringLiteral("127.0.0.1"), QStringLiteral("localhost"), QStringLiteral("::1")};
    if (m_reach == ScoreboardReach::Network) {
        for (const QHostAddress& address : QNetworkInterface::allAddresses())
            hosts.append(plainAddress(address));
        const QString name = QHostInfo::localHostName().toLower();
        if (!name.isEmpty()) {
            hosts.append(name);
            hosts.append(name + QStringLiteral(".local"));
            if (const QString domain = QHostInfo::localDomainName().toLower(); !domain.isEmpty())
                hosts.append(name + u'.' + domain);
        }
        hosts.removeDuplicates();
        found->linkHost = networkAddress();
    } else {
        found->linkHost = QStringLiteral("127.0.0.1");
    }
    return *found;
}

QString ScoreboardAccess::linkHost() const
{
    return names().linkHost;
}

bool ScoreboardAccess::keyMatches(const QByteArray& given) const
{
    if (m_key.isEmpty() || given.size() != m_key.size())
        return false;
    unsigned char differ = 0;
    for (qsizetype i = 0; i < m_key.size(); ++i)
        differ |= static_cast<unsigned char>(m_key[i] ^ given[i]);
    return differ == 0;
}

bool ScoreboardAccess::knownHost(const QString& host) const
{
    return !host.isEmpty() && names().hosts.contains(host.toLower());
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
