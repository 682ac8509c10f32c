/*
 * Turns a complete roster into a match: the players get lives and colours, their names are filed
 * under those colours, and the board scene loads two seconds later. The seating step has to come
 * first, because the names are placed by the colours it writes into the shared player records.
 */
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/scene/scenes.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/online_host.hpp"

namespace {

/// For the participants in the order of their ids, so that every client seats them alike.
std::vector<Colour> onlineColours(int players) {
    using enum Colour;
    switch (players) {
    case 2:
        return {Blue, Green};
    case 3:
        return {Blue, Yellow, Green};
    case 4:
        return {Blue, Yellow, Green, Red};
    // Any other count gives no colours, so the players stay without one and every colour's
    // preference becomes 0.
    default:
        return {};
    }
}

void re_ArrangePlayersList(std::vector<PlayerDetailsPtr> players) {
    constexpr int livesAtStart = 3;
    GameControler& state = appState();
    const std::vector<Colour> colours = onlineColours(state.totalPlayersCount);
    // The list is a copy, so the caller's order stays as it was, but the records are shared with
    // it. Among three players, ids 40, 7 and 19 make 7 Blue, 19 Yellow and 40 Green.
    std::ranges::sort(players, {}, [](const PlayerDetailsPtr& player) { return player->id; });
    for (std::size_t place = 0; place < players.size(); ++place) {
        PlayerDetails& player = *players[place];
        player.life = livesAtStart;
        player.colorName = place < colours.size() ? std::optional(colours[place]) : std::nullopt;
        if (player.id == state.USER_ID)
            state.serverGivenColor = player.colorName;
    }
    // Unused colours are written too, which clears the last match's values: two players store 1
    // for Blue and Green and 0 for the others.
    for (const Colour colour : allColours)
        prefs().setInt(pref::group(colour), static_cast<int>(std::ranges::count(colours, colour)));
    state.onlinePlayersDetails = std::move(players);
}

void setAllPlayersDetails() {
    GameControler& state = appState();
    state.names = {};
    for (const PlayerDetailsPtr& player : state.onlinePlayersDetails)
        if (const std::optional<Colour> colour = player->colorName)
            state.names[*colour] = player->userName;
        else
            LogHandller::printNormalText("color name not found ... ");
}

} // namespace

void OnlinePlayerDataManager::startMatch(const std::vector<PlayerDetailsPtr>& playerDetailsList) {
    re_ArrangePlayersList(playerDetailsList);
    setAllPlayersDetails();
    isAllPlayersFound = true;
    appState().toggleBackKeyFunction(false);

    // A start in the second after the time-out still counts: the others rely on this player.
    stopAllTasks();
    setActive(lblTimeOut, false);
    if (appState().isSoundOn)
        foundSound->play();
    // Has to come after stopAllTasks, which would otherwise end this wait as well.
    startTask(waitAndLoadScene());
}

Task OnlinePlayerDataManager::waitAndLoadScene() {
    co_await wait(2s);
    isLoadingBoard_ = true;
    OnlineHost::get().showLoading();
    world().scenes().load(scene::OnLineMultiplayer);
}
