/*
 * Runs the splash pictures in one coroutine whose position is kept in `currScreenIdx`, outside the
 * task. A tap can therefore stop the coroutine, advance the index and start it again at the next
 * picture. The last picture is not faded out: the next scene loads while it is still showing.
 */
#include "app/launch/splash.hpp"

#include "app_state/game_controler.hpp"
#include "engine/scene/scenes.hpp"
#include "vxplugins/core/native/engine_bg_image_manager.hpp"

namespace {

// Each step starts from the present opacity, which is what eases the fade out.
Task ChangeOpacity(QQuickItem* graphic, double targetOpacity, Seconds time) {
    for (Seconds delta{}; delta < time && graphic->opacity() != targetOpacity;) {
        graphic->setOpacity(std::lerp(graphic->opacity(), targetOpacity, delta / time));
        delta += co_await nextFrame(TimeBase::Real);
    }
    // The factor in the loop stays below 1, so the steps alone can stop short of the target.
    graphic->setOpacity(targetOpacity);
}

} // namespace

void Splash::onStart() {
    appState().gameStates = GameStates::MAINMENU;
    startTask(LoadScreens());
}

Task Splash::LoadScreens() {
    const Seconds hold(timebetweensplash);
    // After a tap this also hides the picture that was cut off in the middle of its fade.
    for (QQuickItem* screen : SplashScreen)
        screen->setOpacity(0);
    for (; currScreenIdx < SplashScreen.size(); ++currScreenIdx) {
        co_await ChangeOpacity(SplashScreen[currScreenIdx], 1, hold / 2);
        VXPlugins::EngineBGImageManager::HideAndDestroyImage();
        co_await waitRealTime(hold);
        if (isAtLastScreen()) {
            world().scenes().load(scenetoload);
            co_return;
        }
        co_await ChangeOpacity(SplashScreen[currScreenIdx], 0, hold / 2);
    }
}

// A tap can end the splash before its first fade has.
void Splash::onDestroy() {
    VXPlugins::EngineBGImageManager::HideAndDestroyImage();
}

void Splash::skip() {
    if (isAtLastScreen())
        return world().scenes().load(scenetoload);
    stopAllTasks();
    ++currScreenIdx;
    startTask(LoadScreens());
}
