/*
 * Brings several clients of one simulation into the same room and opens the board in each. The
 * constructor goes in phases, each done for every client before the next: reach the menu, join the
 * room, open the board once the socket controller is ready, and wait until the waiting screen has
 * gone. Controllers and state are found through the current `World`, so whatever touches them goes
 * through `on()`.
 */
#pragma once

#include "app_state/pref_keys.hpp"
#include "harness/game_client.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "online/lobby/roster/roster_entries.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"

/// Whole clients at one online board, over the real transport and relay. It seats them itself, without the
/// lobby's screens and waits; bots take the seats that are left. The match has begun when it is made.
class OnlineTable {
public:
    static constexpr int fee = 100;
    // First, second and third prize, in the order in which `join()` unpacks them.
    static constexpr std::array prizes{250, 100, 50};

    OnlineTable(int players, int humans, std::uint64_t seed = 1,
                const std::function<void(World&)>& prepare = {}) {
        for (int index = 0; index < humans; ++index) {
            // Seed 1 gives the clients 10, 11, 12 and so on, so tables with different seeds share
            // none as long as each has at most ten humans.
            auto& client = clients_.emplace_back(
                ClientOptions{.seed = seed * 10 + index, .simulation = &simulation, .launch = prepare});
            client.reachMenu();
            // Set only now, so the delay applies to the match and not to the way to the menu.
            client.network().setDelay(20ms, 120ms);
        }
        for (int index = 0; index < humans; ++index)
            join(index, players);
        // The first client asks on behalf of the table, so at least one human is needed when seats
        // are left over.
        if (humans < players)
            on(0, [] { WebSocketController::SharedInstance()->sendBotRequest(); });
        for (int index = 0; index < humans; ++index) {
            await(index, [] { return WebSocketController::SharedInstance()->isCallingSecondTime; });
            on(index, [] { openBoard(); });
        }
        for (int index = 0; index < humans; ++index)
            await(index, [] {
                // There is no manager until the board has loaded, hence the check for null before
                // its screen is read.
                return GameManager::SharedInstance() &&
                       !isShowing(GameManager::SharedInstance()->waitingScreen);
            });
    }

    GameClient& operator[](int index) { return clients_.at(index); }
    int humans() const { return static_cast<int>(clients_.size()); }

    /// Calls with that client's `World` as the current one.
    template <class Call>
    auto on(int index, const Call& call) -> decltype(call()) {
        const World::Scope scope((*this)[index].world());
        return call();
    }
    GameManager& match(int index) { return *(*this)[index].world().find<GameManager>(); }
    int idOf(int index) {
        return on(index, [] { return appState().USER_ID; });
    }
    /// The seat of the client `owner`, on the board of the client `viewer`.
    PlayersGroup& seatOf(int owner, int viewer) { return *match(viewer).GetPlayerGroup(idOf(owner)); }

    // Declared before the clients, which refer to it, so that it is destroyed after them.
    Simulation simulation;

private:
    // The condition is checked in that client's `World`, while the shared clock moves all clients
    // on. Being a plain function pointer, it cannot capture anything.
    void await(int index, bool (*condition)()) {
        if (!simulation.advanceUntil([&] { return on(index, condition); }))
            throw std::runtime_error("the online match did not begin");
    }

    void join(int index, int players) {
        on(index, [&] {
            GameControler& app = appState();
            app.gameStates = GameStates::ONLINE_MULTIPLAYER;
            app.gameMode = GameMode::ONLINE_MULTIPLAYER;
            app.totalPlayersCount = players;
            app.playerSelectedColor = Colour::Red + index;
            app.currentBatingPrice = fee;
            // `std::tie` takes a tuple and not an array, so `tuple_cat` converts the prizes.
            std::tie(app.currentWiningPrice, app.secondWinPrice, app.thirdWinPrice) = std::tuple_cat(prizes);
            pref::setMatchKind(MatchKind::Online);
            PhotonController::Instance()->ConnectToMaster(app.photonPlayerDetails);
        });
        // Connecting and joining take virtual time, so the room is requested only once the
        // controller allows it.
        await(index, PhotonController::CanUserJoinRoom);
        on(index, [&] {
            WebSocketController::SharedInstance()->init();
            PhotonController::Instance()->JoinRandomRoom(static_cast<quint8>(players), 1);
        });
        await(index, PhotonController::IsUserConnectedToRoom);
    }

    static void openBoard() {
        GameControler& app = appState();
        const PhotonController& room = *PhotonController::Instance();
        auto& roster = app.onlinePlayersDetails = {};
        for (const QString& nick : room.Seats()) {
            const PlayerDetailsPtr player = rosterEntry(room.ExtractPlayerDetails(nick).value());
            // The place in the room's list, counted from 0 before the sort below changes the
            // order.
            player->indexNumber = static_cast<int>(roster.size());
            player->life = PlayersGroup::fullLives;
            roster.push_back(player);
        }
        // Each client builds its own roster. Sorting by id makes them agree on the colours,
        // whatever order their rooms list the seats in.
        std::ranges::sort(roster, {}, &PlayerDetails::id);
        Colour colour = Colour::Blue;
        for (const PlayerDetailsPtr& player : roster) {
            player->colorName = colour;
            app.names[colour] = player->userName;
            prefs().setInt(pref::group(colour), 1);
            if (player->id == app.USER_ID)
                app.serverGivenColor = colour;
            // Two players get Blue and the colour two steps on; with more, the colours follow one
            // another.
            colour = colour + (roster.size() == 2 ? 2 : 1);
        }
        World::current().scenes().load(scene::OnLineMultiplayer);
    }

    // A deque builds clients in place and leaves earlier ones where they are. They cannot be
    // copied, and references to them stay valid as more are added.
    std::deque<GameClient> clients_;
};
