/*
 * Fills and shows the online board's popups: a player's profile, the match report form and the
 * developers' aids. A report is gathered from the form, added to a capped file in the data folder,
 * and answered with a notice that tells whether it was stored. The troubleshooting panel is held
 * back by an account check against the shipped list, and the remaining aids read the match
 * manager's state without changing it.
 */
#include "app_state/countries.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "engine/files.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/stored_json.hpp"
#include "match/seats/players_group.hpp"
#include "match/seats/seat_panel.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/view/screens/board_behaviours.hpp"
#include "match/view/screens/board_container.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "texts/online_board.hpp"

namespace {

/// Keeps the newest reports in the data folder, where the player can pass them on with the log.
bool storeReport(Json report) {
    constexpr std::size_t maxReports = 50;
    const QString path = World::current().options().dataFolder + "/MatchReports.json";
    Json reports = readStoredJson(path, Json::value_t::array);
    reports.push_back(std::move(report));
    // The oldest reports sit at the front and go first: a 51st report pushes out the first. The
    // loop also cuts down a file that already held more than the limit.
    while (reports.size() > maxReports)
        reports.erase(reports.begin());
    // The result travels back to sendReport(), which chooses its message by it.
    return writeFileAtomically(path, writeJson(reports));
}

} // namespace

void BoardRotationHandller::showUserDetails(PlayersGroup* seat) {
    manager->container->buttonClick();
    // The seat must have its details set, as they are read without a test.
    const PlayerDetails& player = *seat->userDetails;
    // The prompt of the country picker can be stored as a country name, so it is treated like an
    // empty one and shown as unknown. The flag is still looked up by the raw name.
    const bool hasCountry = !player.countryName.isEmpty() && player.countryName != "Select Your Country";
    setItemProperty(
        userProfilePanel, "player",
        QVariantMap{{"name", player.userName},
                    {"photo", avatarOf(player)},
                    {"flag", flagOf(player.countryName)},
                    {"country", hasCountry ? player.countryName : localised(textkey::unknownCountry)},
                    {"wins", player.winMatches},
                    {"losses", player.loseMatches}});
    setActive(userProfilePanel, true);
}

void BoardRotationHandller::closeUserProfile() {
    setActive(userProfilePanel, false);
    manager->container->buttonClick();
}

void BoardRotationHandller::openReportMatchScreen() {
    manager->container->buttonClick();
    // Shown first, for the form is made at the first showing.
    setActive(ReportMatchScreen, true);
    setText(MatchNumber_ReportMatchScreen, manager->link().matchId());
    setText(UserID_ReportMatchScreen, appState().USER_ID);
}

void BoardRotationHandller::closeReportMatchScreen() {
    manager->container->buttonClick();
    setActive(ReportMatchScreen, false);
}

void BoardRotationHandller::sendReport() {
    // The match number is read back from the form, so openReportMatchScreen() must have filled it
    // before this runs.
    const bool isStored = storeReport({{"time", world().localTime().toString(Qt::ISODate)},
                                       {"matchId", textOf(MatchNumber_ReportMatchScreen)},
                                       {"userId", appState().USER_ID},
                                       {"message", textOf(Msg_inpute)}});
    // The message is cleared only once it is stored; after a failed write it stays in the form for
    // another try.
    if (isStored)
        setText(Msg_inpute, QString());
    closeReportMatchScreen();
    showMessageString(localised(isStored ? textkey::reportStored : textkey::reportNotStored));
}

bool BoardRotationHandller::isDeveloperAccount() {
    const Json app = shippedJson("data/app.json");
    // Ids are compared as JSON values, so a number in the list matches and the same digits in
    // quotes do not. The developerIds key must exist, since at() throws without it.
    return std::ranges::count(app.at("developerIds"), Json(appState().USER_ID)) > 0;
}

void BoardRotationHandller::showTroubleShootingPanel(const QString& str) {
    const QString id = QString::number(appState().USER_ID);
    // Logged before the account check, so the message reaches the log even for players who are
    // never shown the panel.
    LogHandller::printNormalText(
        "==================  SHOWING TROUBLESHOOT MAESAGE = MESSAGE =================  " + str +
        "       id = " + id);
    if (!isDeveloperAccount())
        return LogHandller::printNormalText("Your Id is not debugable your id is =  " + id);
    LogHandller::printNormalText("SHOWING ID IS =   " + id);
    // Each call makes a new panel under this item, and closeThisPanel() destroys it. The component
    // must hold a TroubleShootingScript among its descendants, since the result of the search is
    // used directly.
    const QQuickItem* panel = world().scenes().instantiate(troubleShootingPanel, item());
    panel->findChild<TroubleShootingScript*>()->showText(str);
}

QString BoardRotationHandller::describeTurn() const {
    // The three values go in through one arg() call, so a percent sign and digit inside one of
    // them is not taken for a placeholder.
    return QString("currentPlayer: %1\nlife: %2\ngameStatus: %3")
        .arg(manager->getCurrentPlayer(), manager->getLifeInString(), manager->GetLeftPlayersIds());
}

void BoardRotationHandller::ShowText() {
    // The text is a snapshot: a request sent during the five seconds does not change what is
    // shown.
    setText(testText, manager->lastServerRequest);
    setActive(testText, true);
    invoke({}, 5s, [this] { setActive(testText, false); });
}
