/*
 * Fetches the pictures of a feed into a folder on the device and reads them back. The address
 * alone decides the file name, so feeds with the same address share one file and its existence is
 * the whole test for "downloaded". Changes of a flag go to this copy and, through NewsFeedManager,
 * to the stored list.
 */
#include "vxplugins/liveops/news/news_feed.hpp"

#include "engine/files.hpp"
#include "platform/system/image_codec.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/liveops/news/news_feed_manager.hpp"

namespace VXPlugins::NewsFeedPlugin {

using namespace Utilities;

namespace {

// Takes the address by value, because the task outlives the loop variable it was started with.
Task DownloadImage(QString url) {
    const QString prefix = "NewsFeed.DownloadImage()->>";
    if (NewsFeed::IsImageDownloaded(url)) {
        VXPluginsLogs::Log(prefix + "File Already Exist, will not downlaod file");
        co_return;
    }
    // The file is still named after the address as the feed gives it, relative or not, so that
    // later lookups match.
    const QString address = NetworkUtil::resolved(url, ProjectManager::current().newsFeedPluginUrl);
    const HttpResponse response = co_await NetworkUtil::Get(address);
    // A file that exists is never fetched again, so only a picture may become one.
    if (response.failed() || decodeImage(response.body).isNull()) {
        VXPluginsLogs::Log(prefix + "No picture at " + url + ", Error: " + response.error);
        co_return;
    }
    const bool isSaved = Util::WriteFile(NewsFeed::GetFilePath(url), response.body);
    // Starts the file's term afresh, as NewsFeedManager::Initialize() deletes files that have been
    // unused for more than 15 days.
    Util::MarkFileUsed(NewsFeed::GetFilePath(url));
    VXPluginsLogs::Log(prefix + "FileSaved for Url: " + url + ", " + boolText(isSaved));
}

} // namespace

NewsFeed::NewsFeed(const QString& jsonData)
    : NewsFeed(JsonHelper::DeserializeObject<NewsFeed>(jsonData).value_or(NewsFeed())) {}

void NewsFeed::DownloadImages() const {
    PluginsManager* host = PluginsManager::GetVXPluginManager();
    // The file path doubles as the name of the task, so an address that occurs twice, in one feed
    // or in several, is fetched once at a time.
    for (const QString& url : {urlBanner, urlPreview, urlThumbnail})
        if (const std::string task = GetFilePath(url).toStdString();
            !url.isEmpty() && !host->isTaskRunning(task))
            host->startTask(task, DownloadImage(url));
}

void NewsFeed::DeleteImages() const {
    for (const QString& url : {urlBanner, urlPreview, urlThumbnail})
        Util::DeleteFile(GetFilePath(url));
}

QString NewsFeed::GetFilePath(const QString& url) {
    return url.isEmpty() ? "" : NewsFeedManager::GetNewsFeedFolderPath() + Util::GenerateMD5FromString(url);
}

bool NewsFeed::IsImageDownloaded(const QString& url) {
    return Util::IsFileExist(GetFilePath(url));
}

QImage NewsFeed::GetImage(const QString& url) {
    const QString path = GetFilePath(url);
    const QImage image = Util::LoadTextureFromFile(path);
    // Left in place, a damaged picture would pass for downloaded.
    image.isNull() ? setAside(path) : Util::MarkFileUsed(path);
    return image;
}

void NewsFeed::SetCanShowFlag(bool value) {
    // The assignment in the argument sets this copy and passes the same value on.
    NewsFeedManager::storeFlag(feedId, &NewsFeed::canShow, canShow = value);
}

void NewsFeed::SetIsNewFlag(bool value) {
    NewsFeedManager::storeFlag(feedId, &NewsFeed::isNew, isNew = value);
}

QString NewsFeed::ToString() const {
    return JsonHelper::SerializeObject(*this);
}

QString ServerResponse::ToString() const {
    return JsonHelper::SerializeObject(*this);
}

} // namespace VXPlugins::NewsFeedPlugin
