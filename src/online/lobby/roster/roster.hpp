#pragma once

#include "app_state/match_records.hpp"
#include "app_state/photon_player_details.hpp"
#include "engine/scene/behaviour.hpp"

/// The roster of the coming online match, the player included: who waits in the room, their profiles and
/// pictures, and their seats once the start is announced. It lasts for the run.
class Roster : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null before the splash.
    static Roster* instance() { return World::current().find<Roster>(); }

    /// Looks up those who wait in the room. Ignored once the start is announced.
    void DownloadPlayerRecord(const std::vector<int>& ids);
    /// The ids are the seats of the match, for good: a participant's `indexNumber` is its position here. The
    /// match starts when all are looked up.
    void OnMatchStartEventFound(const std::vector<int>& ids);
    /// Fetches every picture that the roster still lacks, and then hands a complete roster over.
    Task WaitAndDownloadProfilePic();
    void ClearOnlinePlayersRecords();
    /// Before the start: drops those whose seat in the real-time room has run out.
    void forgetExpiredPlayers();
    /// Repeats, for the board, who left before the match ran.
    void NotifyPlayersAlreadyLeft();
    /// Null when the roster lacks that id.
    PlayerDetailsPtr findOnlinePlayer(int id) const;

    /// One entry for each id.
    std::vector<PlayerDetailsPtr> onlinePlayersRecords;

private:
    void onWake() override;

    void listenForPlayerDetails();
    void startRosterDownload(const std::vector<int>& ids);
    Task Photon_WaitAndDownloadOnlinePlayersRecord(std::vector<int> ids);
    void OnPhotonUserDetails(const QString& data);
    Task WaitAndDownloadOnlinePlayersRecord(std::vector<int> ids);
    TaskOf<std::optional<PhotonPlayerDetails>> fetchProfile(int id);
    /// Numbers the player by the announced seats. False for one who is not among them.
    bool takeSeat(PlayerDetails& player) const;
    void SetOnlinePlayersRecords(const PlayerDetailsPtr& player);
    void showRoster() const;
    Task DownloadProfilePic(PlayerDetailsPtr playerData);
    void OnDownloadCompleteUserRecords();

    std::vector<int> matchSeats_;        ///< Empty until the start is announced.
    bool iSMatchStartEventFound = false; ///< Announced, and not yet handed over.
    std::size_t picturesFetched_ = 0;
};
