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
    // The logo stands about 700 pixels high on a 4K screen, the host a little less.
    return {pngOf(LogoOnClearGround(4.5)), pngOf(HostOnClearGround(3.5))};
}
