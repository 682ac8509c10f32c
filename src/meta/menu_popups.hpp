#pragma once

#include "app/rest/web_services.hpp"
#include "app_state/message_script.hpp"
#include "texts/common.hpp"

/// Whether there is a network. Without one it shows the connection popup, in the menu or on a board.
inline bool isOnlineOrComplain() {
    if (WebServices::IfInternetIsConnected())
        return true;
    if (MessageScript* popup = MessageScript::SharedInstance())
        popup->showMessage(textkey::ServerConectionValidation, textkey::ServerConectionValidationHeading);
    return false;
}
