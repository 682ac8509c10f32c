#include "meta/decorations/coin_collect.hpp"

#include "app/menu/event_manage.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"

void CoinCollect::countUp(int amount) {
    prefs().setInt(pref::gettingCoin, amount);
    if (EventManage* menu = EventManage::SharedInstance())
        menu->UpdatingCoins();
    if (CoinCollect* coins = World::current().find<CoinCollect>()) {
        if (appState().isSoundOn)
            coins->sound->play();
        emit coins->started();
    }
}
