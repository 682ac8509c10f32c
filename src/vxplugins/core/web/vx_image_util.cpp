/*
 * Keeps downloaded pictures in a disk cache, each in a file named by the MD5 of its address, and
 * downloads one again when the server's ETag is not yet known. Both the single and the list
 * requests go through refreshImage, which asks with HEAD, downloads if needed and leaves the
 * storing to saveDownloadedImage. The files and the ImageIndex of the current World must stay in
 * step, since the index is what recognizes an ETag later.
 */
#include "vxplugins/core/web/vx_image_util.hpp"

#include "engine/files.hpp"
#include "platform/system/image_codec.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/storage/vx_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"

#include <QDir>

namespace VXPlugins::Utilities {

namespace {

QString imageCacheFolder() {
    return VXEngineManager::persistentDataPathEngine() + "/GameImages/";
}

/// Maps the ETag of each downloaded version, as it was received, to the picture's address.
struct ImageIndex {
    // pref is declared with an initializer, so it is ready before this body runs and
    // DeleteOldImages can use it.
    ImageIndex() { DeleteOldImages(); }

    void DeleteOldImages() {
        constexpr int defaultDays = 15;
        // A value of zero or less gives way to the default of 15 days.
        const int configured = PluginsManager::GetVariableValue<int>("VX_IMAGE_DAYS_DIFF_TO_DELETE");
        if (!Util::IsDirectoryExist(imageCacheFolder()))
            return;
        for (const QFileInfo& file : QDir(imageCacheFolder()).entryInfoList(QDir::Files)) {
            const auto days = std::chrono::floor<std::chrono::days>(Util::TimeSinceLastUse(file.filePath()));
            // Days are rounded down and must exceed the limit: at 15, a file unused for 15 days
            // and 23 hours stays, and one at 16 full days goes. Its index entries are dropped only
            // if the file was really deleted, and the index is saved once after the loop.
            if (days.count() > (configured > 0 ? configured : defaultDays) &&
                Util::DeleteFile(file.filePath()))
                for (const QString& eTag : versionsOf(file.fileName()))
                    pref.DeleteKeyWithoutSave(eTag);
        }
        pref.Save();
    }

    // The index stores addresses while files carry their MD5, so each address is hashed to find
    // its file. One picture can have several ETags, as each downloaded version adds its own.
    // Returning a list lets the caller delete keys without disturbing this loop.
    QStringList versionsOf(const QString& cachedName) const {
        QStringList eTags;
        for (const auto& entry : pref.GetDictionary())
            if (Util::GenerateMD5FromString(pref.GetString(entry.first)) == cachedName)
                eTags.append(entry.first);
        return eTags;
    }

    VXPref pref{Util::CombinePersistancePath("ImageDownloadedCache.json")};
};

ImageIndex& imageIndex() {
    return World::current().local<ImageIndex>();
}

QString rawETagOf(const HttpResponse& response) {
    return findHeader(response.headers, "ETag").value_or(QByteArray());
}

bool IsFileChangedOnServer(const QString& url, const HttpResponse& head) {
    const ImageIndex& index = imageIndex();
    // Without evidence the cached copy stands: a failed HEAD or a missing ETag means unchanged, so
    // a cached picture stays usable offline.
    bool isChanged = false;
    if (!head.failed() && rawETagOf(head).isEmpty()) {
        VXPluginsLogs::Log(
            "VXImageUtils.IsFileChangedOnServer()->>Problem in reading Etag from ResponseHeader");
    } else if (!head.failed()) {
        const QString normalForm = NetworkUtil::GetServerETag(head);
        VXPluginsLogs::Log("Server Etag: " + normalForm);
        // The index is keyed by the raw ETag, so the raw form is looked up. An ETag without
        // letters or digits, such as "-", is not compared; then it is enough that some version is
        // recorded for this address.
        isChanged = normalForm.isEmpty() ? index.versionsOf(Util::GenerateMD5FromString(url)).isEmpty()
                                         : !index.pref.HasKey(rawETagOf(head));
    }
    VXPluginsLogs::Log("IsEtag Changed: " + boolText(isChanged));
    return isChanged;
}

bool saveDownloadedImage(const QString& url, const HttpResponse& response) {
    ImageIndex& index = imageIndex();
    const QString path = VXImageUtil::GetImagePath(url);
    // Decoding comes first so that an answer that is no picture, such as an error page, does not
    // overwrite a cached file. The index entry follows only once the file is written.
    if (decodeImage(response.body).isNull() || !Util::WriteFile(path, response.body))
        return false;
    Util::MarkFileUsed(path);
    QString version = rawETagOf(response);
    if (version.isEmpty()) {
        VXPluginsLogs::Log("VXImageUtil.UpdateFileInfoInPref()->>Etag is null for Url: " + url);
        // The time stands in as the key, so that versionsOf can still find this address in the
        // index.
        version = QString::number(Util::GetMilliSeconds());
    }
    index.pref.SetString(version, url);
    return true;
}

/// True when the cache holds the picture as the server has it, as far as the server tells.
TaskOf<bool> refreshImage(QString url, QString logPrefix) {
    if (VXImageUtil::IsImageDownloaded(url)) {
        Util::MarkFileUsed(VXImageUtil::GetImagePath(url));
        const HttpResponse head = co_await NetworkUtil::Head(url);
        if (!IsFileChangedOnServer(url, head)) {
            VXPluginsLogs::Log(logPrefix + "Found Updated file in Cache, Url: " + url);
            co_return true;
        }
        VXPluginsLogs::Log(logPrefix + "Found Updated file on Server, will download, Url: " + url);
    }
    VXPluginsLogs::Log(logPrefix + "Didnot find image in Cache, Now Downloading, Url: " + url);
    const HttpResponse response = co_await NetworkUtil::Get(url);
    if (response.failed())
        VXPluginsLogs::Log(logPrefix + "Error in downloading file, Error: " + response.error);
    // False also when an outdated copy is still in the cache: a failed download leaves that file
    // in place but does not count as ready.
    co_return !response.failed() && saveDownloadedImage(url, response);
}

Task GetImageFromUrl_Coroutine(QString url, std::function<void(const QImage&)> callback) {
    // The exchange empties callback before the call, so the test after the refresh cannot call it
    // twice. Without a cached copy the callback waits for the refresh, and gets a null image if
    // that brought nothing.
    if (callback && VXImageUtil::IsImageDownloaded(url))
        std::exchange(callback, nullptr)(VXImageUtil::GetImageFromUrl(url));
    co_await refreshImage(url, "VXImageUtil.GetImageFromUrl_Coroutine()->>");
    if (callback)
        callback(VXImageUtil::GetImageFromUrl(url));
}

Task reportReadyImages(QStringList urls, std::function<void(int)> callback) {
    const int ready = co_await VXImageUtil::DownloadImagesFromUrl_Coroutine(urls);
    if (callback)
        callback(ready);
}

} // namespace

QString VXImageUtil::GetImagePath(const QString& imageUrl) {
    if (imageUrl.isEmpty()) {
        VXPluginsLogs::Log("VXImageUtil.GetImagePath()->>Image url is null or empty");
        return {};
    }
    // The same address must give the same name each time, because versionsOf matches index entries
    // against this MD5.
    const QString path = imageCacheFolder() + Util::GenerateMD5FromString(imageUrl);
    VXPluginsLogs::Log("FilePath :" + path);
    VXPluginsLogs::Log("Returning FilePath for " + imageUrl + ", Path:" + path);
    return path;
}

bool VXImageUtil::IsImageDownloaded(const QString& imageUrl) {
    // Tests only that the file exists, not that it decodes.
    return Util::IsFileExist(GetImagePath(imageUrl));
}

QImage VXImageUtil::GetImageFromUrl(const QString& imageUrl) {
    const QString path = GetImagePath(imageUrl);
    const QImage image = Util::LoadTextureFromFile(path);
    // Left in place, a damaged picture would pass for downloaded.
    image.isNull() ? setAside(path) : Util::MarkFileUsed(path);
    return image;
}

void VXImageUtil::GetImageFromUrl(const QString& imageUrl, std::function<void(const QImage&)> callback) {
    VXEngineManager::StartTask(GetImageFromUrl_Coroutine(imageUrl, std::move(callback)));
}

void VXImageUtil::DownloadImagesFromUrl(const QStringList& imagesUrlList, std::function<void(int)> callback) {
    VXEngineManager::StartTask(reportReadyImages(imagesUrlList, std::move(callback)));
}

// The list is taken by value because the coroutine may outlive the caller's copy. A failed picture
// does not stop the rest: three addresses with one failure give 2, and an address listed twice is
// counted twice.
TaskOf<int> VXImageUtil::DownloadImagesFromUrl_Coroutine(QStringList imageUrlList) {
    int ready = 0;
    for (const QString& url : imageUrlList) {
        const bool isReady = co_await refreshImage(url, "VXImageUtil.DownloadImagesFromUrl_Coroutine()->>");
        ready += isReady;
    }
    co_return ready;
}

} // namespace VXPlugins::Utilities
