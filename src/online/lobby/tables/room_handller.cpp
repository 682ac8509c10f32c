/*
 * Shows the bet tables for the chosen number of players and passes the picked one to the online
 * entry. Each time the list is enabled it is emptied and fetched again; entries turns the kept
 * tables into maps for the page, and choose takes a position in that same order.
 */
#include "online/lobby/tables/room_handller.hpp"

#include "app_state/game_controler.hpp"
#include "online/lobby/lobby_popups.hpp"
#include "online/lobby/online_entry.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"
#include "shared/rest_words.hpp"
#include "texts/lobby.hpp"

void RoomHandller::onEnable() {
    isForTwo_ = appState().totalPlayersCount == 2;
    tables_.clear();
    // Announced while empty, so that tables for another player count do not stay visible during
    // the fetch.
    emit entriesChanged();
    startTask(FetchBettingPrice());
}

Task RoomHandller::FetchBettingPrice() {
    constexpr std::size_t mostTables = 50;
    const WebServicesConstants& addresses = WebServicesConstants::instance();
    const QString url =
        isForTwo_ ? addresses.TWO_MULTIPLAYER_BATING_PRICE : addresses.FOUR_MULTIPLAYER_BATING_PRICE;
    const Json userDetails{{rest::key::userId, QString::number(appState().USER_ID)}};

    setActive(loadingScreen, true);
    const ServerAnswer answer = co_await WebServices::SharedInstance()->post(url, userDetails);
    setActive(loadingScreen, false);
    if (!answer.isSuccess()) {
        showLobbyPopup(localised(textkey::txtroomdatanotfound), textkey::txtroomdataheading);
        co_return;
    }
    // Rows without a usable id are passed over, as are those after the fiftieth table, so a
    // position counts kept tables and not the server's rows.
    for (const Json& row : answer[rest::key::results])
        if (const auto table = BetTable::from(row); table && tables_.size() < mostTables)
            tables_.push_back(*table);
    emit entriesChanged();
}

QVariantList RoomHandller::entries() const {
    QVariantList entries;
    for (const BetTable& table : tables_) {
        // For two players the range ends after the first prize: 900, 300 and 100 are shown as 900
        // alone.
        const QVariantList prizes(table.prizes.begin(),
                                  isForTwo_ ? table.prizes.begin() + 1 : table.prizes.end());
        entries.append(
            QVariantMap{{"name", QString("Room" + table.id)}, {"fee", table.fee}, {"prizes", prizes}});
    }
    return entries;
}

void RoomHandller::choose(int entry) {
    // A position outside the list throws.
    OnlineEntry::instance()->handleBatings(tables_.at(entry));
}
