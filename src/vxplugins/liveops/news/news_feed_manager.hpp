#pragma once

#include "engine/time/task.hpp"
#include "vxplugins/liveops/news/news_feed.hpp"

namespace VXPlugins::NewsFeedPlugin {

/// Keeps the device's list of feeds in step with the server's.
class NewsFeedManager {
public:
    /// Gets the feeds that may be shown, by position; nothing until an update of this run has succeeded.
    using Callback = std::function<void(const std::optional<NewsFeeds>&)>;

    static void GetUpdatedNewsFeedList(Callback callback);
    /// Updates, and deletes the files that have gone unused for 15 days.
    static void Initialize();

    static void SaveNewsFeedDataToLocalStorage();
    static QString GetNewsFeedFolderPath();
    static void storeFlag(int feedId, bool NewsFeed::*flag, bool value);

private:
    static Task update(Callback callback);
    static void RefreshNewsFeedList(NewsFeeds stored, const QByteArray& serverData);

    std::optional<NewsFeeds> finalList;
};

} // namespace VXPlugins::NewsFeedPlugin
