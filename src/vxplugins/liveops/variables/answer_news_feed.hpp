#pragma once

#include "engine/json.hpp"
#include "engine/time/task.hpp"

#include <QImage>

namespace VXPlugins {

/// An item of the older news feed, which rides on the variables' answer. The cross-promotion uses
/// `NewsFeedPlugin::NewsFeed` instead.
class NewsFeed {
public:
    enum Picture { Banner, Thumbnail, Preview };

    /// Null when a number of the record does not read.
    static std::shared_ptr<NewsFeed> fromRecord(const Json& record);
    static QString imagesFolder();
    /// Downloads the picture unless it is on the device, and loads it into `textures` when asked.
    static Task FetchImage(std::shared_ptr<NewsFeed> item, Picture picture, bool shouldLoadInMemory);

    QString imagePath(Picture picture) const;
    bool IsImageDownloaded(Picture picture) const;
    QImage GetImage(Picture picture) const;

    // The flags are stored by the item's name.
    void SetIsNewFlag(bool value);
    /// Takes the stored flag; a new item without one stores its own.
    void ReadIsNewFlag();
    void DeleteStoredIsNewFlagValue();
    /// Hiding an item also frees its pictures.
    void SetCanShowFlag(bool value);
    void ResetCanShowFlag();

    QString ToString() const;

    int id = -1;
    int position = -1;
    float version = -1;
    QString name;
    std::array<QString, 3> urls; ///< By `Picture`, like `textures`.
    QString callOfAction;
    QString language;
    bool isNewsFeedNew = false;
    bool isExternalUrl = false;
    bool canShow = true;
    std::array<QImage, 3> textures;
    Json serverNewsFeedData;
};

using AnswerNewsFeeds = std::vector<std::shared_ptr<NewsFeed>>;

/// By position. Nothing for anything but an array of readable items whose positions differ.
std::optional<AnswerNewsFeeds> readAnswerNewsFeeds(const Json& items);

} // namespace VXPlugins
