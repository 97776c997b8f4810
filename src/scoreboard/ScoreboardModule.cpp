// Loads the browser scoreboard's server.
#include "scoreboard/ScoreboardModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

// Stands in for a server that could not be loaded: it never serves, and says why.
class AbsentServer : public ScoreboardService {
public:
    // Its problem() gives the reason that make() built for the failure.
    explicit AbsentServer(QString reason) : m_reason(std::move(reason)) {}
    bool start(const ScoreboardPlace&) override { return false; }
    void stop() override {}
    bool serving() const override { return false; }
    QString problem() const override { return m_reason; }
    QUrl scoreboardLink() const override { return QUrl(); }
    QUrl overlayLink() const override { return QUrl(); }
    quint16 pagePort() const override { return 0; }
    quint16 updatesPort() const override { return 0; }
    int pages() const override { return 0; }
    void whenChanged(std::function<void()>) override {}
    // Nothing is ever drawn for pages that are never served.
    void setPictures(const PagePictures&) override {}
    // Reporting pictures as present makes apply() skip DrawPagePictures for a server that never
    // serves.
    bool hasPictures() const override { return true; }

private:
    QString m_reason;
};

} // namespace

// The library is looked for beside the running program first, then at the fixed build path; both
// come from compile-time macros.
QStringList ScoreboardModule::places()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUANDREL_WEB_FROM_PROGRAM)),
            QStringLiteral(QUANDREL_WEB_BUILT)};
}

std::unique_ptr<ScoreboardService> ScoreboardModule::make(ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow)
{
    // This reason stays when no place holds a file. Each place that exists but fails replaces it
    // with that place's error, so the last failure is the one reported.
    QString reason = QStringLiteral("The browser scoreboard's part of the program is missing.");
    for (const QString& place : places()) {
        if (!QFileInfo::exists(place))
            continue;
        QLibrary library(place);
        // Keeps the library in memory until the program ends, as the server returned below runs
        // its code from it.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        const auto maker = reinterpret_cast<ScoreboardServiceMaker>(library.resolve(kScoreboardServiceMaker));
        if (maker)
            return std::unique_ptr<ScoreboardService>(maker(feed, std::move(snapshotNow)));
        reason = QStringLiteral("The browser scoreboard's part of the program cannot be loaded: %1")
                     .arg(library.errorString());
    }
    return std::make_unique<AbsentServer>(reason);
}
