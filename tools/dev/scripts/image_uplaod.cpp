/*
 * Saves a shipped picture to the data folder and posts it as a multipart form with the user's id.
 * `post` awaits the reply and then emits `finished`, whether the request failed or not.
 */
#include "dev/scripts/image_uplaod.hpp"

#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/files.hpp"
#include "engine/net/http.hpp"
#include "platform/system/image_codec.hpp"

namespace {

HttpRequest documentForm(const QString& url, int userId, const QByteArray& png) {
    // Made anew for each request. The receiver splits the body at it, so it must not occur in the
    // picture.
    const QByteArray boundary = World::current().newSecret().toLatin1();
    const auto field = [&](const QByteArray& disposition, const QByteArray& content) -> QByteArray {
        return "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + content +
               "\r\n";
    };
    return {.method = "POST",
            .url = url,
            .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
            .body = field(R"(name="userId")", QByteArray::number(userId)) +
                    field("name=\"adharImage\"; filename=\"tarvel.png\"\r\nContent-Type: image/png", png) +
                    "--" + boundary + "--\r\n"};
}

} // namespace

void ImageUplaod::onKey(Qt::Key key) {
    if (key == Qt::Key_A)
        upload();
}

Task ImageUplaod::post() {
    const QByteArray bytes = shippedAsset(picture);
    writeFileAtomically(world().options().dataFolder + "/tarvel.png", bytes);
    // The picture may be a JPEG, but the form declares image/png, so it is encoded anew. Without a
    // stored id, -1 is sent.
    const HttpRequest request =
        documentForm(endpoint, prefs().getInt(pref::userID, -1), encodeImage(decodeImage(bytes), "PNG"));
    const HttpResponse response = co_await fetch(request);
    if (response.failed())
        LogHandller::printErrorText("Erorr while uploading photo");
    emit finished(response.error);
}
