/*
 * Connects one button to the cross-promotion: waking initialises the plugins and then the games
 * manager, enabling subscribes to the manager's events, and show opens the games if the manager is
 * ready.
 */
#include "vxplugins/liveops/more_games/demo_ui.hpp"

#include "vxplugins/core/vx_plugins_manager.hpp"
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

namespace VXMoreGames {

void DemoUI::onWake() {
    VXPlugins::VXPluginsManager::Initialize();
    VXMoreGameManger::Initialize(MOREGAMES_ORIENTATION::LANDSCAPE);
}

void DemoUI::onEnable() {
    VXMoreGameManger* manager = VXMoreGameManger::Instance();
    const auto chooseIcon = [this, manager] {
        setSprite(MoreGamesButton, manager->GetMoreGamePreviewImage());
    };
    // The icon is asked for again after each close, so the button follows whatever preview the
    // manager then gives.
    manager->OnMoreGameClose.subscribe(this, chooseIcon);
    manager->OnInitilise.subscribe(this, [=] {
        if (!manager->bIsMoreGameInitilized())
            return;
        chooseIcon();
        manager->ShowMoreGamesOnLaunch();
    });
}

// Removes both subscriptions by the same `this` that onEnable used.
void DemoUI::onDisable() {
    VXMoreGameManger::Instance()->OnInitilise.unsubscribe(this);
    VXMoreGameManger::Instance()->OnMoreGameClose.unsubscribe(this);
}

void DemoUI::show() {
    if (VXMoreGameManger* manager = VXMoreGameManger::Instance(); manager->bIsMoreGameInitilized())
        manager->ShowMoreGames();
}

} // namespace VXMoreGames
