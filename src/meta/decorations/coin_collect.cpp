/*
 * Stores the amount, starts the menu's counter, then plays the sound and signals the flying coins
 * if the scene has them.
 */
#include "meta/decorations/coin_collect.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/meta_host.hpp"

void CoinCollect::countUp(int amount) {
    prefs().setInt(pref::gettingCoin, amount);
    MetaHost::get().countCoinsUp();
    if (CoinCollect* coins = World::current().find<CoinCollect>()) {
        if (appState().isSoundOn)
            coins->sound->play();
        emit coins->started();
    }
}
