// The pictures for the scoreboard's pages.
#include "scoreboard/PagePictureFiles.h"

#include "pictures/HostPicture.h"
#include "pictures/LogoPicture.h"

#include <QBuffer>
#include <QPixmap>

namespace {

QByteArray pngOf(const QPixmap& picture)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    return bytes;
}

} // namespace

PagePictures DrawPagePictures()
{
    // As sharp as a page may carry: the whole page, pictures and all, goes out
    // well inside what a connection may have waiting to be sent.
    constexpr qsizetype kMostBytes = 96 * 1024;
    PagePictures pictures;
    for (qreal ratio = 3.0; ratio >= 1.0; ratio *= 0.8) {
        pictures = {pngOf(LogoOnClearGround(ratio)), pngOf(HostOnClearGround(ratio))};
        if ((pictures.logo.size() + pictures.host.size()) * 4 / 3 <= kMostBytes)
            break;
    }
    return pictures;
}
