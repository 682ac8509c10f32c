#pragma once

#include "app_state/message_script.hpp"
#include "engine/net/network.hpp"
#include "engine/world.hpp"
#include "texts/common.hpp"

/// Whether there is a network.
inline bool isNetworkUp() {
    return World::current().network().isReachable();
}

/// Whether there is a network. Without one it shows the connection popup, in the menu or on a board.
inline bool isOnlineOrComplain() {
    if (isNetworkUp())
        return true;
    if (MessageScript* popup = MessageScript::SharedInstance())
        popup->showMessage(textkey::ServerConectionValidation, textkey::ServerConectionValidationHeading);
    return false;
}
