#pragma once

#include "platform/ads/ad_networks.hpp"

#include <QString>

struct ChatLine;
struct PlayerDetails;

/// What a match asks of the app and of the features above it: the banner, the double-up's rewarded video, the
/// chat panel, the menu under a popup, the server's account calls and where the back key leads. The app
/// provides it through `World::provide` when the game starts.
class MatchHost {
public:
    virtual ~MatchHost() = default;

    /// The host of the current `World`.
    static MatchHost& get();

    // Ads
    virtual void showBanner(const QString& placement, AdPosition position) = 0;
    virtual void hideBanner() = 0;
    /// Whether a result may offer to double its prize.
    virtual bool offersDoubleUp() const = 0;
    virtual bool isDoubleUpVideoReady() const = 0;
    virtual void playDoubleUpVideo() = 0;
    /// Whether the computer's dice report their odds, for trying the odds out.
    virtual bool reportsDiceOdds() const = 0;

    // The chat panel
    virtual void chatLineReceived(const ChatLine& line, const PlayerDetails& sender) = 0;
    virtual void updateChatRoom() = 0;
    virtual void showChat() = 0;
    /// False when the gift panel was not up.
    virtual bool closeGiftPanel() = 0;

    // The menu, under the app state's popups. Each does nothing while the menu is not up.
    virtual bool isMenuUp() const = 0;
    virtual bool isSearchingForPlayers() const = 0;
    virtual void hideMenuLoading() = 0;
    virtual void clickInMenu() = 0;
    /// Closes the menu's set-up, friends and confirmation screens.
    virtual void closeMenuScreens() = 0;
    virtual void showWallet() = 0;
    virtual void showLevel(int level) = 0;

    // The account and the server
    virtual void fetchGameConstants() = 0;
    /// Moves the server's addresses to `address` where that may be followed; empties it where not.
    virtual void moveServerTo(QString& address) = 0;
    virtual void reportPlayerOnline() = 0;
    virtual void refreshSocialPicture() = 0;
    virtual void share(const QString& text) = 0;

    // Where the back key and the on-screen back buttons lead, over every floor
    virtual void backKey() = 0;
    virtual void backButton() = 0;
};
