/*
 * Shows the lobby's popups through the shared MessageScript, and shows nothing where there is
 * none.
 */
#include "online/lobby/lobby_popups.hpp"

#include "app_state/message_script.hpp"
#include "online/transport/photon_controller.hpp"
#include "texts/common.hpp"
#include "texts/lobby.hpp"

void showLobbyPopup(const QString& message, TextKey heading, AfterPopup after) {
    if (MessageScript* popup = MessageScript::SharedInstance()) {
        // Set at each showing, since the shared popup would otherwise keep the value of the last
        // message. The back key is ignored for Stay alone.
        popup->isIgnoreBackKey = after == AfterPopup::Stay;
        popup->showMessage(message, localised(heading));
    }
}

void showNoInternetPopup() {
    showLobbyPopup(localised(textkey::InternetConectionValidation),
                   textkey::InternetConectionValidationHeading);
}

void showNoServerPopup() {
    showLobbyPopup(localised(textkey::ServerConectionValidation), textkey::ServerConectionValidationHeading);
}

void showConnectionErrorPopup() {
    showLobbyPopup(withLastError(textkey::lobbyConnectionError), textkey::lobbyTryAgain);
}

QString withLastError(TextKey message) {
    // Outside a debug build the player gets the bare text, without the error code.
    if (!World::current().options().isDebugBuild)
        return localised(message);
    return localised(message) + '\n' + PhotonController::LastErrorCode() + '\n';
}
