/*
 * Passes the notice to the live Photon controller, if there is one.
 */
#include "app/rest/web_services.hpp"
#include "online/transport/photon_controller.hpp"

void WebServices::NotifyPlayersAlreadyLeft() {
    if (auto* photon = PhotonController::Live())
        photon->NotifyPlayersAlreadyLeft();
}
