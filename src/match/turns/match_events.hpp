#pragma once

#include "engine/world.hpp"
#include "match/rules/board.hpp"
#include "platform/ads/ad_networks.hpp"

#include <QString>

struct ChatLine;
struct PlayerDetails;

enum class MatchOutcome { Result, Quit, Disconnected };

/// What a board really did, in play order, for whoever watches a match from outside, and the moments of the
/// match and the app state that the features above them act on, each raised where they act.
struct MatchEvents {
    static MatchEvents& instance() { return World::current().local<MatchEvents>(); }

    /// Before the first turn, and before an entry fee is taken.
    Event<> started;
    Event<Colour, int /*face*/> rolled;
    Event<rules::PawnId, int /*from*/, int /*to*/> moved;
    Event<rules::PawnId> captured;
    /// Once per board, after any prize is paid. The ranks are those known by then, best first.
    Event<MatchOutcome, const std::vector<Colour>&> ended;

    // For achievements and best scores
    /// A match against the computer won at `place`, 0 being first. `hasLeftAhead` when the player quit it
    /// while ahead; `bestPrize` is the first place's.
    Event<int /*place*/, bool /*hasLeftAhead*/, int /*bestPrize*/> wonAgainstComputer;
    /// After the counts of a match against the computer are stored, won or lost.
    Event<> computerMatchCounted;
    /// An online match won, after its counts are stored. `bestPrize` is the table's first prize.
    Event<int /*bestPrize*/> wonOnline;

    /// A result is on the screen: the moment to offer a rating.
    Event<> resultShown;
    /// A result is left for the menu while the network is up, and no double-up video played over it.
    Event<> resultLeft;
    /// The stored coins or level changed, to be uploaded. `isSpinReward` when the wheel paid the coins.
    Event<bool /*isSpinReward*/> pointsChanged;

    /// The stored coins changed while the menu is up, before they are uploaded.
    Event<> walletChanged;
    /// The level is worked out again from the stored counts and stored, changed or not.
    Event<int /*level*/> levelCounted;

    // For the banner and the double-up's rewarded video
    /// A board or a popup has room for a banner at `placement`.
    Event<const QString& /*placement*/, AdPosition> bannerOffered;
    /// The banner's room is gone.
    Event<> bannerWithdrawn;
    /// The player chose to double a prize by watching a video, with the network up.
    Event<> doubleUpChosen;

    // For the chat panel
    Event<const ChatLine&, const PlayerDetails& /*sender*/> chatLineReceived;
    /// A player left an online match or the match ended, so the room's members changed.
    Event<> roomChanged;
    /// The player opened the chat from the board.
    Event<> chatOpened;

    // For the menu under the app state's popups
    /// The message popup is up, over any loading screen.
    Event<> messageShown;
    /// The message popup's button was pressed over the menu.
    Event<> messageAnswered;
    /// The message popup's button closed it for good: the menu's screens under it go too.
    Event<> messageClosedMenuScreens;

    // The app state's
    /// The app state started, its server's address settled.
    Event<> appStateStarted;
    /// The plugin framework is up, once per run.
    Event<> servicesStarted;
    Event<bool /*paused*/> paused;
    Event<> quitting;
    /// The stored account is a social one, whose picture is to be loaded.
    Event<> socialAccountRead;
    /// The online board woke, its player in a room.
    Event<> onlineBoardWoke;
    /// The player chose to share `text`.
    Event<const QString& /*text*/> shareChosen;
    /// The back key, or an on-screen back button, was pressed; where it leads spans every floor.
    Event<> backKeyPressed;
    Event<> backButtonPressed;
};
