/*
 * Finds the banner and the icon of a promoted game, either among the shipped resources or in the
 * feed's download cache, and registers them as sprites. Both kinds pass through the same helpers,
 * which see a GamePicture instead of the game. Resolving is meant to be repeated: a call that
 * finds a feed picture missing starts its download and reports false, and a later call loads the
 * file.
 */
#include "vxplugins/liveops/more_games/struct_game_info.hpp"

#include "engine/scene/sprites.hpp"
#include "engine/world.hpp"
#include "platform/system/image_codec.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXMoreGames {

using namespace VXPlugins;

namespace {

struct GamePicture {
    QString kind; ///< "Banner" or "Icon".
    bool isFromFeed;
    QString url;
    QString resourceName;
};

GamePicture bannerOf(const StructGameInfo& game) {
    return {"Banner", game.m_bOverrideBannerImage, game.feed.urlBanner, game.m_BannerImageName};
}

GamePicture iconOf(const StructGameInfo& game) {
    return {"Icon", game.m_bOverrideIconImage, game.feed.urlPreview, game.m_IconImageName};
}

// The kind also names the folder: a "Banner" called a.png is read from
// MoreGames/banner_images/a.png.
QByteArray shippedFileOf(const GamePicture& picture) {
    return Utilities::Util::ReadFileFromResourceFolder_Bytes("MoreGames/" + picture.kind.toLower() +
                                                             "_images/" + picture.resourceName);
}

/// Starts the download of one that is not.
bool isOnDevice(const GamePicture& picture, const NewsFeedPlugin::NewsFeed& feed) {
    if (!picture.isFromFeed)
        return !picture.resourceName.isEmpty() && !shippedFileOf(picture).isEmpty();
    const bool isDownloaded = feed.IsImageDownloaded(picture.url);
    // Asks for all the pictures of the feed, not just this one. Repeated calls are cheap, as a
    // picture that is cached or on its way is not fetched again.
    if (!isDownloaded)
        feed.DownloadImages();
    return isDownloaded;
}

// Feed 42 gives "MoreGames/Banner/42" and "MoreGames/Icon/42", so its two sprites do not collide
// and dropBanner() can find the one that was added.
QString spriteNameOf(const QString& kind, const NewsFeedPlugin::NewsFeed& feed) {
    return "MoreGames/" + kind + '/' + QString::number(feed.feedId);
}

QImage loadGamePicture(const GamePicture& picture, const NewsFeedPlugin::NewsFeed& feed) {
    const auto note = [&](const QString& text) { logMoreGames(text + feed.feedName + ".............!"); };
    if (!picture.isFromFeed) {
        if (picture.resourceName.isEmpty())
            return {};
        const QImage image = decodeImage(shippedFileOf(picture));
        if (image.isNull())
            note("Error - " + picture.kind + " image is not present in Resource folder for ");
        return image;
    }
    // The check itself starts a missing download, which is why the log below can speak of
    // downloading.
    if (isOnDevice(picture, feed))
        return feed.GetImage(picture.url);
    note(picture.url.isEmpty()
             ? "Override image is ON but " + picture.kind.toLower() + " image is not uploaded for "
             : "Downloading " + picture.kind + " image for ");
    return {};
}

// An empty path marks a picture that is still to be loaded. A null image leaves it empty, so the
// next call tries again; once it is set, no file is read.
bool resolveGamePicture(QString& sprite, const GamePicture& picture, const NewsFeedPlugin::NewsFeed& feed) {
    if (sprite.isEmpty())
        if (const QImage image = loadGamePicture(picture, feed); !image.isNull())
            sprite = World::current().sprites().addImage(spriteNameOf(picture.kind, feed), image);
    return !sprite.isEmpty();
}

} // namespace

void logMoreGames(const QString& text) {
    VXPluginsLogs::Log("VXMoreGamesManger: " + text);
}

bool StructGameInfo::resolveBanner() {
    return resolveGamePicture(m_Image, bannerOf(*this), feed);
}

bool StructGameInfo::resolveIcon() {
    return resolveGamePicture(m_Icon, iconOf(*this), feed);
}

bool StructGameInfo::IsBannerImageDownloaded() const {
    return isOnDevice(bannerOf(*this), feed);
}

bool StructGameInfo::IsIconImageDownloaded() const {
    return isOnDevice(iconOf(*this), feed);
}

void StructGameInfo::dropBanner() {
    // Puts an empty image under the banner's name. Clearing the path as well makes the next
    // resolveBanner() load the picture again; the icon is left alone.
    World::current().sprites().addImage(spriteNameOf("Banner", feed), {});
    m_Image.clear();
}

void StructGameInfo::log() const {
    // Alpha comes first: opaque red is written as #ffff0000.
    const auto hex = [](const GameColour& colour) { return colour.toColor().name(QColor::HexArgb); };
    for (const QString& line :
         QStringList{"MoreGame Name : " + feed.feedName, "Index : " + QString::number(feed.position),
                     "OverrideBannerImage : " + boolText(m_bOverrideBannerImage),
                     "BannerImageName : " + m_BannerImageName,
                     "OverrideIconImage : " + boolText(m_bOverrideIconImage),
                     "IconImageName : " + m_IconImageName, "bShowAdImage : " + boolText(m_bShowAd),
                     "StoerURL : " + m_GooglePlayStoreLink, "DownloadBtnColor : " + hex(m_DownloadBtnColor),
                     "DownloadBtnTxtColor : " + hex(m_DownloadBtnTxtColor),
                     "ArrowColor : " + hex(m_ArrowColor), "DotSelectedColor : " + hex(m_DotSelectedColor),
                     "DotUnSelectedColor : " + hex(m_DotUnSelectedColor)})
        VXPluginsLogs::Log(line);
    logMoreGames("-------------------------------------");
}

} // namespace VXMoreGames
