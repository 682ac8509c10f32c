/*
 * Gathers the players of a room and hands them over when the match can start. Ids are looked up
 * through the real-time service or the game server, and both ways end in SetOnlinePlayersRecords,
 * which admits a player, and OnDownloadCompleteUserRecords, which starts the match once it is
 * announced and enough players are in. matchSeats_ divides the two phases: while it is empty
 * anyone may enter, and afterwards the announced ids alone, until ClearOnlinePlayersRecords
 * empties it again.
 */
#include "online/lobby/roster/roster.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "engine/scene/sprites.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/lobby/roster/roster_entries.hpp"
#include "online/transport/bots.hpp"
#include "online/transport/photon_controller.hpp"
#include "platform/social_login/social_login.hpp"
#include "rest/request_records.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"

namespace {

constexpr auto rosterDownload = "rosterDownload";
/// Players come and go while a room waits, so the roster can outgrow the table.
constexpr std::size_t mostRosterEntries = 16;

Json lookUpRequest(int id) {
    return request::UserID(id, World::current().options().appVersion);
}

} // namespace

void Roster::onWake() {
    // The first roster outlives its scene, so a scene that brings another one would double it. The
    // newcomer leaves before it subscribes to anything.
    if (instance() != this)
        return destroy();
    surviveSceneLoads();
    listenForPlayerDetails();
}

void Roster::listenForPlayerDetails() {
    if (PhotonController::IsEnabled())
        PhotonController::notices().OnPhotonUserDetails.subscribe(
            this, [this](const QString& data) { OnPhotonUserDetails(data); });
}

void Roster::ClearOnlinePlayersRecords() {
    // Stopped before the lists are emptied, so that a server lookup still under way cannot put a
    // player of the old room into the new roster.
    stopTask(rosterDownload);
    onlinePlayersRecords.clear();
    matchSeats_.clear();
    iSMatchStartEventFound = false;
}

PlayerDetailsPtr Roster::findOnlinePlayer(int id) const {
    const auto found = std::ranges::find(onlinePlayersRecords, id, &PlayerDetails::id);
    return found == onlinePlayersRecords.end() ? nullptr : *found;
}

void Roster::forgetExpiredPlayers() {
    const auto hasExpired = [](const PlayerDetailsPtr& player) {
        return !PhotonController::Instance()->GetPhotonPlayer(QString::number(player->id));
    };
    // Once seats are announced the erasing is not even tried, because the handover needs the full
    // count of players.
    if (matchSeats_.empty() && std::erase_if(onlinePlayersRecords, hasExpired) > 0)
        showRoster();
}

void Roster::DownloadPlayerRecord(const std::vector<int>& ids) {
    LogHandller::printNormalText("....DownloadPlayerRecord....");
    if (matchSeats_.empty())
        startRosterDownload(ids);
}

void Roster::OnMatchStartEventFound(const std::vector<int>& ids) {
    // This also ends picture downloads, which run under the same task name. They are started again
    // below for the players who stay.
    stopTask(rosterDownload);
    matchSeats_ = ids;
    iSMatchStartEventFound = true;
    // Needs matchSeats_ to be set already, as takeSeat both renumbers and filters. With seats 12,
    // 5 and 30, player 5 gets index 1 and player 44 is erased.
    std::erase_if(onlinePlayersRecords,
                  [this](const PlayerDetailsPtr& player) { return !takeSeat(*player); });
    if (OnlinePlayerDataManager* search = OnlinePlayerDataManager::instance())
        search->pauseTimer();
    if (OnlineEntry* entry = OnlineEntry::instance())
        setActive(entry->backButtonInSearchingScreen, false);
    appState().toggleBackKeyFunction(false);
    showRoster();
    for (const PlayerDetailsPtr& player : onlinePlayersRecords)
        startTask(rosterDownload, DownloadProfilePic(player));
    // Known players are included on purpose: even when nobody is missing, the lookup ends in the
    // check that starts the match.
    startRosterDownload(ids);
}

void Roster::startRosterDownload(const std::vector<int>& ids) {
    // These are two separate tests, not a choice between two ways. If both tasks run, a player
    // found twice is still entered once, since SetOnlinePlayersRecords refuses a known id.
    if (PhotonController::Available())
        startTask(rosterDownload, Photon_WaitAndDownloadOnlinePlayersRecord(ids));
    if (!PhotonController::CanPerformAction())
        startTask(rosterDownload, WaitAndDownloadOnlinePlayersRecord(ids));
}

// Over the real-time service

Task Roster::Photon_WaitAndDownloadOnlinePlayersRecord(std::vector<int> ids) {
    for (const int id : ids) {
        PhotonController::Instance()->SendUserDetails(QString::number(id),
                                                      QString::fromUtf8(writeJson(lookUpRequest(id))));
        // Spaces the requests half a second apart. The answers do not come back here but through
        // OnPhotonUserDetails, in whatever order they arrive.
        co_await wait(500ms);
    }
}

void Roster::OnPhotonUserDetails(const QString& data) {
    const Json answer = parseJson(data).value_or(Json());
    const Json& user = member(answer, wire::userObject);
    if (member(answer, wire::status) == true && asInt(member(user, wire::userId)))
        SetOnlinePlayersRecords(rosterEntry(playerDetailsFromUserObject(user)));
    // Runs after a rejected answer too. That does no harm, because the count and the announcement
    // are checked there.
    OnDownloadCompleteUserRecords();
}

// From the game server

Task Roster::WaitAndDownloadOnlinePlayersRecord(std::vector<int> ids) {
    for (int index = 0; index < std::ssize(ids); ++index) {
        const int id = ids[index];
        LogHandller::printNormalText(QString("downloading records i = %1  id = %2").arg(index).arg(id));
        // Skips the request for a player who is already in, so a repeated lookup costs only the
        // missing ids.
        if (findOnlinePlayer(id))
            continue;
        std::optional<PhotonPlayerDetails> profile;
        if (isBotId(id))
            profile = botDetails(id);
        else
            profile = co_await fetchProfile(id);
        if (!profile)
            continue;

        const PlayerDetailsPtr player = rosterEntry(*profile);
        // Replaces the number that rosterEntry took from the actor. After the announcement
        // takeSeat sets it once more, from the seats.
        player->indexNumber = index;
        // The picture is settled before the player is entered, so the download that
        // SetOnlinePlayersRecords starts finds nothing left to do.
        co_await DownloadProfilePic(player);
        SetOnlinePlayersRecords(player);
        // The roster entry was made before these two values are set, so they reach the
        // controller's copy of the bot and not the roster.
        if (isBotId(id) && PhotonController::Available()) {
            profile->life = 3;
            profile->isBot = true;
            PhotonController::Instance()->AddBotPlayer(*profile);
        }
    }
    OnDownloadCompleteUserRecords();
}

TaskOf<std::optional<PhotonPlayerDetails>> Roster::fetchProfile(int id) {
    const ServerAnswer answer = co_await WebServices::SharedInstance()->post(
        WebServicesConstants::instance().GET_USER_RECORDS, lookUpRequest(id));
    const QString text = QString::fromUtf8(answer.body);
    LogHandller::printNormalText("Downloading user reords www = " + text);
    // A failure gives no profile and the caller goes on with the next id, which leaves the roster
    // one player short.
    if (answer.isSuccess())
        co_return playerDetailsFromUserObject(answer.user());
    LogHandller::printErrorText(answer.hasHttpError
                                    ? "No user record for id " + QString::number(id) + ": " + text
                                    : QString("Error while geting user records error in status."));
    co_return std::nullopt;
}

// The roster itself

bool Roster::takeSeat(PlayerDetails& player) const {
    const auto seat = std::ranges::find(matchSeats_, player.id);
    if (seat != matchSeats_.end())
        player.indexNumber = static_cast<int>(seat - matchSeats_.begin());
    // Without announced seats everyone is let in and the number stays untouched.
    return seat != matchSeats_.end() || matchSeats_.empty();
}

void Roster::SetOnlinePlayersRecords(const PlayerDetailsPtr& player) {
    // Turns away a known id, a player without a seat and anyone beyond the sixteenth. The order
    // matters little to the result, but takeSeat numbers the player even when the roster turns out
    // to be full.
    if (findOnlinePlayer(player->id) || !takeSeat(*player) ||
        onlinePlayersRecords.size() >= mostRosterEntries)
        return;
    VXAdmobManager::Instance().DestroyBannerAd();
    onlinePlayersRecords.push_back(player);
    showRoster();
    startTask(rosterDownload, DownloadProfilePic(player));
}

void Roster::showRoster() const {
    if (OnlinePlayerDataManager* search = OnlinePlayerDataManager::instance())
        search->ShowOppoentRecords(onlinePlayersRecords);
}

Task Roster::DownloadProfilePic(PlayerDetailsPtr playerData) {
    constexpr int keptSide = 256;
    // Both outcomes below make this test fail the next time, so calling again for a settled player
    // is cheap.
    if (!lacksSocialPicture(*playerData))
        co_return;
    if (playerData->emailId.isEmpty())
        co_return giveDefaultPicture(*playerData);

    const QString path = socialPicturePath(playerData->emailId);
    LogHandller::printNormalText("Downloading Profile With Url = " + path);
    // Wraps the callback of the query so that the task can await it: calling done delivers the
    // result and lets the task go on.
    Await<GraphResult> download([this, path](Await<GraphResult>::Done done) {
        SocialLogin::current().query(path, this, std::move(done));
        return Subscription();
    });
    const GraphResult result = co_await download;
    if (result.picture.isNull()) {
        LogHandller::printNormalText("Error while downloading opponent profile picture ..");
        co_return giveDefaultPicture(*playerData);
    }
    // The names come round again, so that pictures do not pile up over a long run.
    const QString name = "facebook_profile" + QString::number(picturesFetched_++ % (2 * mostRosterEntries));
    // The counter wraps at 32, twice the roster's limit, so the 33rd picture takes the name of the
    // first. The proportions are kept: 512 by 256 becomes 256 by 128.
    playerData->profilePicture = world().sprites().addImage(
        name, result.picture.scaled(keptSide, keptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    playerData->isProfilePictureAvailable = true;
    showRoster();
}

Task Roster::WaitAndDownloadProfilePic() {
    const auto roster = onlinePlayersRecords; // A copy: players come and go while a picture is on its way.
    for (const PlayerDetailsPtr& player : roster)
        co_await DownloadProfilePic(player);
    OnDownloadCompleteUserRecords();
}

void Roster::OnDownloadCompleteUserRecords() {
    OnlinePlayerDataManager* search = OnlinePlayerDataManager::instance();
    // The flag is taken last, so it survives while the search screen is absent or players are
    // missing. With three records of four it stays set, and the fourth starts the match, once.
    if (search && std::ssize(onlinePlayersRecords) >= appState().totalPlayersCount &&
        std::exchange(iSMatchStartEventFound, false))
        search->startMatch(onlinePlayersRecords);
}

void Roster::NotifyPlayersAlreadyLeft() {
    if (PhotonController* photon = PhotonController::Live())
        photon->NotifyPlayersAlreadyLeft();
}
