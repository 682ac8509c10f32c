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

QString spriteNameOf(const QString& kind, const NewsFeedPlugin::NewsFeed& feed) {
    return "MoreGames/" + kind + '/' + QString::number(feed.feedId);
}

QImage loadGamePicture(const GamePicture& picture, const NewsFeedPlugin::NewsFeed& feed) {
    const auto note = [&](const QString& text) { logMoreGames(text + feed.feedName + ".............!"); };
    if (!picture.isFromFeed) {
        if (picture.resourceName.isEmpty())
            return {};
        const QImage image = decodeImage(Utilities::Util::ReadFileFromResourceFolder_Bytes(
            "MoreGames/" + picture.kind.toLower() + "_images/" + picture.resourceName));
        if (image.isNull())
            note("Error - " + picture.kind + " image is not present in Resource folder for ");
        return image;
    }
    if (feed.IsImageDownloaded(picture.url))
        return feed.GetImage(picture.url);
    feed.DownloadImages();
    note(picture.url.isEmpty()
             ? "Override image is ON but " + picture.kind.toLower() + " image is not uploaded for "
             : "Downloading " + picture.kind + " image for ");
    return {};
}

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
    return resolveGamePicture(m_Image, {"Banner", m_bOverrideBannerImage, feed.urlBanner, m_BannerImageName},
                              feed);
}

bool StructGameInfo::resolveIcon() {
    return resolveGamePicture(m_Icon, {"Icon", m_bOverrideIconImage, feed.urlPreview, m_IconImageName}, feed);
}

void StructGameInfo::dropBanner() {
    World::current().sprites().addImage(spriteNameOf("Banner", feed), {});
    m_Image.clear();
}

void StructGameInfo::log() const {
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
