/*
 * Builds the query path of a profile picture and decodes the picture that comes back.
 */
#include "platform/social_login/social_login.hpp"

#include <QBuffer>
#include <QImageReader>

// An id of "a/b" gives "a%2Fb/picture?type=large".
QString socialPicturePath(const QString& socialId) {
    // Dots too, or an id of ".." would climb out of the path.
    return QString::fromLatin1(QUrl::toPercentEncoding(socialId, {}, ".")) + "/picture?type=large";
}

QImage decodeProfilePicture(const QByteArray& bytes) {
    constexpr int longestSide = 2048;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const bool isBitmap = reader.format() == "png" || reader.format() == "jpeg";
    // The size is checked before `read` decodes the pixels: 2048 by 2048 passes, 2049 by 10 gives
    // a null image.
    return isBitmap && std::max(reader.size().width(), reader.size().height()) <= longestSide ? reader.read()
                                                                                              : QImage();
}
