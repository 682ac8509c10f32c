/*
 * Forwards the back key and the on-screen back button as two separate application events, and
 * answers a refused back key with a toast.
 */
#include "app_state/app_events.hpp"
#include "app_state/game_controler.hpp"
#include "texts/common.hpp"
#include "vxplugins/core/native/android_util.hpp"

void GameControler::refuseBackKey() {
    VXPlugins::Utilities::AndroidUtil::ShowToast(localised(textkey::BackButtonValidation));
}

void GameControler::onBackKey() {
    AppEvents::instance().backKeyPressed();
}

void GameControler::handleManualbackButton() {
    AppEvents::instance().backButtonPressed();
}
