/*
 * Handles the news items that came with the current answer: their pictures, their stored flags and
 * the copy of the list kept on disk. UpdateLocalNewsFeeds compares the new list with that copy,
 * clears what is out of date, saves the new list and may then start the picture downloads.
 * GetNewsFeedList instead fetches missing pictures one after another and hands the items to a
 * callback. The lists hold pointers, so changes made through a copied list reach the schema's own
 * items.
 */
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/liveops/variables/game_variable_api.hpp"

#include <QDir>

namespace VXPlugins::GameVariables {

using namespace Utilities;

namespace {

constexpr std::array allNewsPictures{NewsFeed::Banner, NewsFeed::Thumbnail, NewsFeed::Preview};

// Gives an empty list both without an answer and for an answer without news. Callers that must
// tell the two apart look at jsonSchema() themselves.
AnswerNewsFeeds currentNews() {
    const JsonSchema* schema = GameVariableAPI::jsonSchema();
    return schema ? schema->newsFeedList.value_or(AnswerNewsFeeds()) : AnswerNewsFeeds();
}

Task PrepareNewsFeedList(PluginsManager::OnNewsFeedDownload callback, bool shouldLoadImagesInMemory) {
    // Stays without a value if there is no answer yet, so the callback can tell this from an empty
    // list of news.
    std::optional<AnswerNewsFeeds> items;
    if (GameVariableAPI::jsonSchema())
        items = currentNews();
    else
        VXPluginsLogs::LogError("PrepareNewsFeedList()->>Game Variable API has been not Initialized");
    // A copy of the list, which keeps the items alive over the waits below even if the schema is
    // replaced.
    const AnswerNewsFeeds toPrepare = currentNews();
    for (const auto& item : toPrepare)
        for (const NewsFeed::Picture picture : allNewsPictures)
            if (Util::IsNetworkAvailable() && !item->IsImageDownloaded(picture))
                co_await NewsFeed::FetchImage(item, picture, shouldLoadImagesInMemory);
    if (callback)
        callback(items, !toPrepare.empty());
}

void forgetChangedNews(const AnswerNewsFeeds& stored, const AnswerNewsFeeds& latest) {
    for (const auto& item : latest) {
        const auto before = std::ranges::find(stored, item->id, &NewsFeed::id);
        // An item not stored before has nothing to forget. If item 7 was stored with version 1 and
        // now comes with version 2, or in another language, its folder and flags are cleared.
        if (before == stored.end() ||
            ((*before)->version == item->version && (*before)->language == item->language))
            continue;
        Util::DeleteDirectory(NewsFeed::imagesFolder() + QString::number(item->id), true);
        item->DeleteStoredIsNewFlagValue();
        item->ResetCanShowFlag();
    }
    // Folders are named after item ids. With items 7 and 9 in the latest list, a folder "8" is
    // deleted.
    for (const QString& folder : QDir(NewsFeed::imagesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (std::ranges::none_of(latest,
                                 [&](const auto& item) { return QString::number(item->id) == folder; }))
            Util::DeleteDirectory(NewsFeed::imagesFolder() + folder, true);
}

} // namespace

void GameVariableAPI::GetNewsFeedList(PluginsManager::OnNewsFeedDownload callback,
                                      bool shouldLoadImagesInMemory) {
    VXEngineManager::StartTask(PrepareNewsFeedList(std::move(callback), shouldLoadImagesInMemory));
}

// Starts a task for each picture without waiting, and leaves out the IsImageDownloaded check that
// PrepareNewsFeedList makes.
void GameVariableAPI::DownloadNewsFeedImages(bool shouldLoadInMemory) {
    for (const auto& item : currentNews())
        for (const NewsFeed::Picture picture : allNewsPictures)
            VXEngineManager::StartTask(NewsFeed::FetchImage(item, picture, shouldLoadInMemory));
}

void GameVariableAPI::DestroyNewsFeedListImages() {
    for (const auto& item : currentNews())
        item->textures = {};
    VXPluginsLogs::Log("Successfully Deleted News Feed Images");
}

void GameVariableAPI::UpdateLocalNewsFeeds(bool shouldDownloadImages) {
    // An answer without news leaves the stored list and the pictures untouched.
    if (!jsonSchema() || !jsonSchema()->newsFeedList) {
        VXPluginsLogs::LogWarning("Latest News Feed List is Empty");
        return;
    }
    const QString path = Util::CombinePersistancePath("updated_news_feed_data.txt");
    // The old list has to be read before the file is overwritten below, or no change could be
    // found. Without a readable old list nothing is deleted, not even leftover folders.
    if (const auto stored = readAnswerNewsFeeds(parseJson(Util::ReadFile(path)).value_or(Json())))
        forgetChangedNews(*stored, currentNews());
    else
        VXPluginsLogs::LogWarning("Local News Feed List is Empty");

    VXPluginsLogs::LogWarning("Updating Local News Feed Json");
    Json received = Json::array();
    // Saves the items as the server sent them, so that readAnswerNewsFeeds can read the file on
    // the next update.
    for (const auto& item : currentNews())
        received.push_back(item->serverNewsFeedData);
    Util::WriteFile(path, writeJson(received));
    if (shouldDownloadImages)
        DownloadNewsFeedImages(false);
}

} // namespace VXPlugins::GameVariables
