#pragma once

#include "vxplugins/core/util/json_record.hpp"

#include <QImage>

namespace VXPlugins::NewsFeedPlugin {

/// One promotional item. Its pictures are cached by their addresses, which may be relative to the service's.
struct NewsFeed {
    NewsFeed() = default;
    /// A text that is empty or does not parse leaves the defaults.
    explicit NewsFeed(const QString& jsonData);

    /// Starts to fetch each picture that is neither on the device nor on its way.
    void DownloadImages() const;
    void DeleteImages() const;
    /// Empty for an empty address.
    static QString GetFilePath(const QString& url);
    static bool IsImageDownloaded(const QString& url);
    static QImage GetImage(const QString& url);

    bool IsBannerImageDownloaded() const { return IsImageDownloaded(urlBanner); }
    bool IsThumbnailImageDownloaded() const { return IsImageDownloaded(urlThumbnail); }
    bool IsPreviewImageDownloaded() const { return IsImageDownloaded(urlPreview); }
    QImage GetBannerImage() const { return GetImage(urlBanner); }
    QImage GetThumbnailImage() const { return GetImage(urlThumbnail); }
    QImage GetPreviewImage() const { return GetImage(urlPreview); }

    /// These two also change the stored feed, until the server sends it again.
    void SetCanShowFlag(bool value);
    void SetIsNewFlag(bool value);
    QString ToString() const;

    int feedId = 0;
    int position = 0;
    QString feedVersion, feedName, urlThumbnail, urlBanner, urlPreview, callOfAction, language;
    bool isExternalURL = false;
    bool isNew = false;
    bool isConditional = false; ///< Its pictures are not fetched in advance.
    bool isDeleted = false;
    bool isChangedOnServer = false;
    bool canShow = true;

    JSON_RECORD(feedId, position, feedVersion, feedName, urlThumbnail, urlBanner, urlPreview, callOfAction,
                language, isExternalURL, isNew, isConditional, isDeleted, isChangedOnServer, canShow)
};

using NewsFeeds = std::vector<NewsFeed>;

/// The service's answer. An update does not consult its error fields.
struct ServerResponse {
    QString ToString() const;

    bool isError = false;
    int errorCode = 0;
    QString status = "", errorMsg = "";
    NewsFeeds newsFeeds;
    std::vector<int> deletedNewsFeed;

    JSON_RECORD(isError, errorCode, status, errorMsg, newsFeeds, deletedNewsFeed)
};

} // namespace VXPlugins::NewsFeedPlugin
