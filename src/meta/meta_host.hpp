#pragma once

/// What the features ask of the menu, the profile and the server's client above them. Where the menu must be
/// up, it says so; elsewhere a call does nothing while the menu is not up. The app provides it through
/// `World::provide` when the game starts.
class MetaHost {
public:
    virtual ~MetaHost() = default;

    /// The host of the current `World`.
    static MetaHost& get();

    // The menu
    virtual bool isMenuUp() const = 0;
    virtual void playClick() = 0;
    virtual void hideLoadingScreen() = 0;
    /// The menu's music, which the wheel's own sound stands in for while it turns. The menu must be up.
    virtual void setMenuMusicPlaying(bool isPlaying) = 0;
    /// Counts the wallet up to the stored coins, from where it stood before the coins just got.
    virtual void countCoinsUp() = 0;
    /// The wallet shows the stored coins. The menu must be up.
    virtual void showStoredCoins() = 0;
    /// The menu must be up.
    virtual void closeDailyBonus() = 0;
    virtual void showSignOutButton() = 0;

    // The offers of free coins and their videos
    /// The home screen's or the store's offer has no view left.
    virtual void withdrawFreeCoinsOffer(bool isHomeOffer) = 0;
    /// A video paid its coins: the reward's popup shows them.
    virtual void showVideoReward() = 0;
    enum class ClosedReward { NotShown, HomeOffer, OverASetUp, StoreOffer };
    /// Closes the reward's popup where it shows, and the store under it where the reward was the store's. The
    /// menu must be up.
    virtual ClosedReward closeVideoReward() = 0;

    // The social page
    virtual void likeOnSocialPage() = 0;
    /// The menu must be up.
    virtual void closeLikeReward() = 0;
    /// The like has been paid for. The menu must be up.
    virtual void showLikeDone() = 0;

    // The server
    /// Uploads the profile, with its skins.
    virtual void uploadProfile() = 0;
};
