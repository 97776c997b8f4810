// The scoreboard's two pages, made from the files built into the program.
#include "web/ScoreboardPages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace {

// A file missing from the built-in resources gives empty bytes, and the page is made without it.
QByteArray builtIn(const QString& name)
{
    QFile file(QStringLiteral(":/scoreboard/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The hash covers the exact bytes put into the page; any change after hashing would make the
// browser refuse the script or style.
QByteArray sourceHash(const QByteArray& text)
{
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

// The pages' own words, put into them in the program's language: in the HTML
// as an element's text or an attribute's value, in the scripts as a quoted text.
const char* const kPageWords[] = {
    QT_TRANSLATE_NOOP("ScoreboardPages", "The Quandrel"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "The Quandrel scoreboard"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "The Quandrel overlay"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Chain"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Player"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Players"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Time left"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Time"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Bank"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Total bank"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "Level"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "The player with the lowest link strength"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "The strongest link"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "paused"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "reconnecting"),
    QT_TRANSLATE_NOOP("ScoreboardPages", "This link is no longer valid: ask the quiz master for the new one."),
};

QByteArray translatedHtml(QByteArray html)
{
    html.replace("<html lang=\"en\"",
                 "<html lang=\"" + QCoreApplication::translate("ScoreboardPages", "en").toHtmlEscaped().toUtf8() + "\"");
    for (const char* words : kPageWords) {
        const QString said = QCoreApplication::translate("ScoreboardPages", words);
        // Words with no translation are skipped, and the page keeps them as written.
        if (said == QLatin1String(words))
            continue;
        const QByteArray shown = said.toHtmlEscaped().toUtf8();
        // Only whole element texts and whole attribute values are replaced, so ">Time<" changes
        // but ">Time left<" is not touched by the entry for "Time".
        html.replace(">" + QByteArray(words) + "<", ">" + shown + "<");
        html.replace("=\"" + QByteArray(words) + "\"", "=\"" + shown + "\"");
    }
    return html;
}

QByteArray translatedScript(QByteArray js)
{
    for (const char* words : kPageWords) {
        QString said = QCoreApplication::translate("ScoreboardPages", words);
        if (said == QLatin1String(words))
            continue;
        said.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")).replace(u'<', QStringLiteral("\\u003c"));
        // Shown texts only (a mark's text, a text chosen by a condition), not
        // the elements' ids.
        for (const QByteArray& before : {QByteArray("setMark("), QByteArray("? ")})
            js.replace(before + "'" + words + "'", before + "'" + said.toUtf8() + "'");
    }
    return js;
}

// A picture inside the page's style; an empty one when there is none.
QByteArray pictureData(const QByteArray& png)
{
    // "data:," is an empty data URL, so the style still gets a valid value when there is no
    // picture.
    return png.isEmpty() ? QByteArrayLiteral("data:,") : "data:image/png;base64," + png.toBase64();
}

PageReply refusal(int status, const QByteArray& why)
{
    PageReply reply;
    reply.status = status;
    reply.type = QByteArrayLiteral("text/plain; charset=utf-8");
    reply.body = why;
    reply.headers = {{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}};
    return reply;
}

} // namespace

ScoreboardPages::Page ScoreboardPages::Make(const char* html, const char* style, const QStringList& scripts,
                                            quint16 updatesPort, const PagePictures& pictures)
{
    // The pictures go into the style before it is hashed, and the scripts are joined in the order
    // given, feed.js first, then translated before hashing.
    QByteArray css = builtIn(QLatin1String(style));
    css.replace("{{logo}}", pictureData(pictures.logo));
    css.replace("{{host}}", pictureData(pictures.host));
    QByteArray js;
    for (const QString& script : scripts)
        js += builtIn(script);
    js = translatedScript(js);
    QByteArray text = translatedHtml(builtIn(QLatin1String(html)));
    // The HTML's own placeholders are filled before the style and script are put in, so a
    // placeholder inside them stays as hashed.
    text.replace("{{updates-port}}", QByteArray::number(updatesPort));
    // Whether the pictures are shown depends on the logo alone.
    text.replace("{{pictures}}", pictures.logo.isEmpty() ? "" : "pictures");
    text.replace("{{style}}", css);
    text.replace("{{script}}", js);
    Page page;
    page.html = text;
    // The updates may be reached under any host name on their port alone; pictures may only be
    // data URLs.
    page.policy = "default-src 'none'; script-src " + sourceHash(js) + "; style-src " + sourceHash(css)
        + "; connect-src ws://*:" + QByteArray::number(updatesPort)
        + "; img-src data:; base-uri 'none'; form-action 'none'";
    return page;
}

// Both pages are made once, here, with the pictures given; they do not change while serving.
ScoreboardPages::ScoreboardPages(const ScoreboardAccess& access, quint16 updatesPort, const PagePictures& pictures)
    : m_access(access),
      m_scoreboard(Make("scoreboard.html", "scoreboard.css", {QStringLiteral("feed.js"), QStringLiteral("scoreboard.js")},
                        updatesPort, pictures)),
      m_overlay(Make("overlay.html", "overlay.css", {QStringLiteral("feed.js"), QStringLiteral("overlay.js")},
                     updatesPort, pictures))
{
}

PageReply ScoreboardPages::answer(const PageRequest& request) const
{
    // The host is checked before the key, so a foreign name gets the host refusal whatever key it
    // carries.
    if (!m_access.hostAllowed(request.host))
        return refusal(403, QByteArrayLiteral("This address is not the scoreboard's.\n"));
    if (!m_access.keyMatches(request.key))
        return refusal(403, QByteArrayLiteral("Open the scoreboard by the link The Quandrel shows.\n"));
    // Any path other than the overlay's gets the scoreboard page; only these two paths are routed.
    const Page& page = request.path == QLatin1String(OverlayPath()) ? m_overlay : m_scoreboard;
    PageReply reply;
    reply.type = QByteArrayLiteral("text/html; charset=utf-8");
    reply.body = page.html;
    reply.headers = {{"Content-Security-Policy", page.policy},
                     {"Cache-Control", "no-store"},
                     {"Referrer-Policy", "no-referrer"},
                     {"X-Content-Type-Options", "nosniff"}};
    return reply;
}
