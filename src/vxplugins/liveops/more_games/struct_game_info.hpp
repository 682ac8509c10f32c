#pragma once

#include "vxplugins/liveops/news/news_feed.hpp"

#include <QColor>

namespace VXMoreGames {

struct GameColour {
    QColor toColor() const {
        const auto unit = [](double part) {
            return part > 0 ? static_cast<float>(std::min(part, 1.0)) : 0.F;
        };
        return QColor::fromRgbF(unit(r), unit(g), unit(b), unit(a));
    }

    double r = 0, g = 0, b = 0, a = 0;

    JSON_RECORD(r, g, b, a)
};

/// A promoted game, as its feed's `callOfAction` describes it.
struct StructGameInfo {
    QString m_GameName;
    /// With an override the picture is the feed's; without, it is the named one of the resources.
    bool m_bOverrideIconImage = false;
    QString m_IconImageName;
    bool m_bOverrideBannerImage = false;
    QString m_BannerImageName;
    bool m_bShowAd = false;
    QString m_AppleStoreLink;
    QString m_GooglePlayStoreLink; ///< The one that is opened, on every platform.
    QString m_AmazonStoreLink, m_SamsungStoreLink;
    int m_GameId = 0;
    QString m_DownloadBtnTxt;
    GameColour m_DownloadBtnColor, m_DownloadBtnTxtColor, m_ArrowColor, m_DotSelectedColor,
        m_DotUnSelectedColor;
    GameColour m_CloseBtnColor;

    JSON_RECORD(m_GameName, m_bOverrideIconImage, m_IconImageName, m_bOverrideBannerImage, m_BannerImageName,
                m_bShowAd, m_AppleStoreLink, m_GooglePlayStoreLink, m_AmazonStoreLink, m_SamsungStoreLink,
                m_GameId, m_DownloadBtnTxt, m_DownloadBtnColor, m_DownloadBtnTxtColor, m_ArrowColor,
                m_DotSelectedColor, m_DotUnSelectedColor, m_CloseBtnColor)

    /// Load the picture unless it is loaded, or start its download. True when it is there.
    bool resolveBanner();
    bool resolveIcon();
    /// The same without loading it.
    bool IsBannerImageDownloaded() const;
    bool IsIconImageDownloaded() const;
    void dropBanner();
    void log() const;

    VXPlugins::NewsFeedPlugin::NewsFeed feed;
    /// Sprite paths; empty until resolved.
    QString m_Image, m_Icon;
};

/// A line of the cross-promotion in the framework's log.
void logMoreGames(const QString& text);

} // namespace VXMoreGames
