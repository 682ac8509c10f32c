/*
 * Reports the start and end of a match to analytics and picks the banner that goes with it. Each
 * report reads the current match details, looks up the wording for that match type in one table
 * and sends two events: a short one common to all types and a detailed one named by the type.
 * Because the details are read at the time of the call, the app's mode and player data must still
 * describe the match being reported.
 */
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_log.hpp"

namespace {

struct MatchWords {
    const char* gameType;
    const char* matchType;
    const char* startEvent;
    const char* endEvent;
    const char* rewardSource;
    const char* banner;
};

const MatchWords& wordsFor(MatchType type) {
    using namespace analytics;
    // Indexed by the numeric value of MatchType, so the rows must follow the order of that enum. A
    // new type needs a row here, or at() throws.
    static constexpr std::array<MatchWords, 4> byType{{
        {"Computer", Computer, Comp_play_start, Comp_play_End, Reward_Computer, "InGame_ComputerMode"},
        {"Local", Local_Multiplayer, Local_Multiplayer_Start, Local_Multiplayer_End, Reward_Local,
         "InGame_LocalMode"},
        {"Online_Multiplayer", Online_Multiplayer, Online_Multiplayer_Start, Online_Multiplayer_End,
         Reward_Online, "InGame_OnlineMode"},
        {"Play_With_Friends", Play_With_Friends, With_Friends_Start, With_Friends_End, Reward_Friends,
         "InGame_FriendMode"},
    }};
    return byType.at(static_cast<std::size_t>(type));
}

// Builds the fields shared by the start and end reports. Some are filled only where they apply:
// the coin flow is left out for local matches, the prices need an online mode, and the room id
// needs a match with friends.
FireBaseAnalyticsIntegration::Details extendedDetails(const PlayerMatchDetails& match, const char* coinFlow) {
    FireBaseAnalyticsIntegration::Details details{.Parameter = QString::number(match.numberOfPlayers),
                                                  .Param_1 = logged(match.colorName)};
    if (match.gameType != MatchType::Local)
        details.Param_10 = coinFlow;
    if (appState().isOnlineMode()) {
        details.Param_2 = QString::number(appState().currentBatingPrice);
        details.Param_3 = QString::number(appState().currentWiningPrice);
    }
    if (match.gameType == MatchType::Play_With_Friends)
        details.Param_4 = prefs().getString(pref::SavedRoomId);
    return details;
}

} // namespace

QString GameManager::rewardSource() const {
    return wordsFor(getCurrentMatchDetails().gameType).rewardSource;
}

void GameManager::showInGameBanner() const {
    host().showBanner(wordsFor(getCurrentMatchDetails().gameType).banner, AdPosition::Top);
}

void GameManager::reportMatchStart() const {
    using namespace analytics;
    const PlayerMatchDetails match = getCurrentMatchDetails();
    const MatchWords& words = wordsFor(match.gameType);
    showInGameBanner();
    FireBaseAnalyticsIntegration::LogFirebaseEvent(
        Match_Start, {{Match_Type, words.matchType}, {Selected_Dice, diceName(appState().SelectedDice())}});
    // The entry side is reported as a sink of coins, and the end report uses "source".
    FireBaseAnalyticsIntegration::LogEvent(words.startEvent, extendedDetails(match, "sink"));
}

void GameManager::sendwinLoseEvent(const QString& isWin) {
    using namespace analytics;
    const PlayerMatchDetails match = getCurrentMatchDetails();
    const MatchWords& words = wordsFor(match.gameType);
    qCDebug(matchConsole).noquote() << "sendwinLoseEvent" << isWin << "gameType" << words.gameType;

    // Letter case is dropped before comparing, so the analytics constants must be lower case to
    // match. Any text other than the win, lose and drop words is reported as a quit.
    QString outcome = isWin.toLower();
    if (outcome != Win && outcome != Lose && outcome != Drop)
        outcome = Quit;
    // The banner of the running match goes first; only a win puts another in its place.
    host().hideBanner();
    if (outcome == Win)
        host().showBanner("Banner_WinScreen", AdPosition::Bottom);

    FireBaseAnalyticsIntegration::LogFirebaseEvent(Match_End,
                                                   {{Match_Type, words.matchType},
                                                    {Selected_Dice, diceName(appState().SelectedDice())},
                                                    {Match_Result, outcome}});
    auto details = extendedDetails(match, "source");
    // The detailed event carries the caller's text unchanged, while the short event above carries
    // the normalised outcome.
    details.Param_6 = isWin;
    FireBaseAnalyticsIntegration::LogEvent(words.endEvent, details);
}
