/*
 * Brings the list of news feeds up to date and hands it out. An update reads the stored list,
 * sends the service the id and version of each feed in it, merges the answer with that list, keeps
 * the result in the world's finalList, saves it and starts the downloads. The callback then gets a
 * copy without the hidden feeds. When the request or the decoding fails, finalList stays as it
 * was, and it is empty until an update has succeeded in this world.
 */
#include "vxplugins/liveops/news/news_feed_manager.hpp"

#include "engine/files.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/stopwatch.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/web/network_util.hpp"

#include <QDir>

namespace VXPlugins::NewsFeedPlugin {

using namespace Utilities;

namespace {

constexpr std::size_t maxFeeds = 200;

QString storedListPath() {
    return NewsFeedManager::GetNewsFeedFolderPath() + "LocalNewsFeedData.txt";
}

NewsFeeds GetLocalSavedNewsFeeds() {
    const QString path = storedListPath();
    const QString text = Util::ReadFile(path);
    if (text.isEmpty())
        VXPluginsLogs::Log(
            QString("NewsFeedManager.GetLocalSavedNewsFeeds()->>") +
            (QFile::exists(path) ? "Llocal Json Data is Null or empty: " : "File Not Exist, path: ") + path);
    const auto feeds = JsonHelper::DeserializeObject<NewsFeeds>(text);
    // A damaged list is moved out of the way and counts as empty, so the next request reports no
    // feeds on the device.
    if (!feeds)
        setAside(path);
    return feeds.value_or(NewsFeeds());
}

QString newsRequest(const NewsFeeds& stored) {
    Json versions = Json::object();
    // Ids become text because the keys of a JSON object are strings.
    for (const NewsFeed& feed : stored)
        versions[std::to_string(feed.feedId)] = records::write(feed.feedVersion, records::Nulls::Written);
    return writeJson({{"gameId", ProjectManager::current().GameId()},
                      {"deviceId", DeviceInfoManager::GetDeviceUniqueIdentifier()},
                      {"language", DeviceInfoManager::GetLanguage()},
                      {"newsFeedsOnDevice", versions},
                      {"newsfeedIds", nullptr}});
}

/// The first feed of each id, the answer's before the stored ones, by position.
NewsFeeds mergeFeeds(NewsFeeds stored, const ServerResponse& answer) {
    // Deletions apply to the stored feeds alone; a feed that the answer itself contains is kept.
    std::erase_if(stored, [&](const NewsFeed& feed) {
        return std::ranges::count(answer.deletedNewsFeed, feed.feedId) > 0;
    });
    // With 7 and 8 stored, an answer that brings a new 7 and deletes 8 leaves the new 7 only. The
    // answer goes first, so at the limit it is stored feeds that give way to it.
    NewsFeeds merged;
    for (const NewsFeeds* feeds : {&answer.newsFeeds, &std::as_const(stored)})
        for (const NewsFeed& feed : *feeds)
            if (merged.size() < maxFeeds && std::ranges::count(merged, feed.feedId, &NewsFeed::feedId) == 0)
                merged.push_back(feed);
    // Sorting follows the cut, so a position does not decide which feeds fit. At equal positions
    // the answer's feeds stay ahead of the stored ones.
    std::ranges::stable_sort(merged, {}, &NewsFeed::position);
    return merged;
}

} // namespace

QString NewsFeedManager::GetNewsFeedFolderPath() {
    return Util::CombinePersistancePath("NewsFeedData/");
}

// The callback runs when the request is over, whether it succeeded or not, so whatever it captures
// must live until then.
void NewsFeedManager::GetUpdatedNewsFeedList(Callback callback) {
    VXEngineManager::StartTask(update(std::move(callback)));
}

void NewsFeedManager::Initialize() {
    GetUpdatedNewsFeedList(nullptr);
    // Pictures are marked as used when they are saved or loaded, and the list whenever it is
    // saved. What has gone unmarked for more than 15 days is deleted.
    for (const QFileInfo& file : QDir(GetNewsFeedFolderPath()).entryInfoList(QDir::Files))
        if (Util::TimeSinceLastUse(file.filePath()) > std::chrono::days(15))
            Util::DeleteFile(file.filePath());
}

Task NewsFeedManager::update(Callback callback) {
    const QString prefix = "NewsFeedManager.Initialize()->>";
    const NewsFeeds stored = GetLocalSavedNewsFeeds();
    const QString url = ProjectManager::current().newsFeedPluginUrl;
    const QString request = newsRequest(stored);
    VXPluginsLogs::Log(prefix + "Url: " + url + ", DataToSend: " + request);
    const Stopwatch stopwatch;
    const HttpResponse response = co_await NetworkUtil::PostJson(url, request);
    VXPluginsLogs::Log(prefix + "Millis: " + stopwatch.millisText() +
                       ", Failed: " + boolText(response.failed()) + ' ' + response.error);
    // A failed request passes on empty data, which ends the refresh early. The callback then gets
    // the list of an earlier update, or none.
    RefreshNewsFeedList(stored, response.failed() ? QByteArray() : response.body);

    // Works on a copy, so hidden feeds remain in finalList and in the stored file.
    auto visible = World::current().local<NewsFeedManager>().finalList;
    if (visible)
        std::erase_if(*visible, std::not_fn(&NewsFeed::canShow));
    if (callback)
        callback(visible);
    else
        VXPluginsLogs::Log("NewsFeedManager.RefreshNewsFeedList()->>Callback Method in Null");
}

void NewsFeedManager::RefreshNewsFeedList(NewsFeeds stored, const QByteArray& serverData) {
    // Undoes three layers in order: Base64, encryption, compression. An empty result counts as
    // failure, whichever of them caused it.
    const QString json = Util::DecompressToString(CryptoUtil::DecryptBytes(Util::DecodeBase64(serverData)));
    if (json.isEmpty()) {
        VXPluginsLogs::Log("NewsFeedManager.RefreshNewsFeedList()->>" +
                           (serverData.isEmpty() ? "ServerData is Null or Empty: "
                                                 : "Error in Decrypting server response: " + serverData));
        return;
    }
    VXPluginsLogs::SaveServerResponse("NewsFeedServerResponse.txt", json);
    const auto answer = JsonHelper::DeserializeObject<ServerResponse>(json);
    if (!answer)
        return;
    const NewsFeeds merged = mergeFeeds(std::move(stored), *answer);
    // Has to come before saving, which takes its data from finalList.
    World::current().local<NewsFeedManager>().finalList = merged;
    SaveNewsFeedDataToLocalStorage();
    for (const NewsFeed& feed : merged)
        if (!feed.isConditional)
            feed.DownloadImages();
}

void NewsFeedManager::SaveNewsFeedDataToLocalStorage() {
    // While there is no list nothing is written, so a failed first update does not overwrite the
    // stored file.
    if (const auto& list = World::current().local<NewsFeedManager>().finalList) {
        Util::WriteFile(storedListPath(), JsonHelper::SerializeObject(*list), false);
        Util::MarkFileUsed(storedListPath());
    } else {
        VXPluginsLogs::Log("NewsFeedManager.SaveNewsFeedDataToLocalStorage()->>Final List is Empty, Cannot "
                           "save News Feed list to local Storage");
    }
}

// Reaches the feed in finalList by its id; copies given out earlier, such as those in a callback's
// list, keep their old value. The member pointer lets one function serve both flags.
void NewsFeedManager::storeFlag(int feedId, bool NewsFeed::*flag, bool value) {
    if (auto& list = World::current().local<NewsFeedManager>().finalList)
        if (const auto feed = std::ranges::find(*list, feedId, &NewsFeed::feedId); feed != list->end())
            (*feed).*flag = value;
    SaveNewsFeedDataToLocalStorage();
}

} // namespace VXPlugins::NewsFeedPlugin
