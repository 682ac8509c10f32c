#pragma once

#include "engine/localisation.hpp"

/// What OK does on one of the lobby's popups. Each of them also takes the menu's loading screen away.
enum class AfterPopup { LeaveOnlinePlay, Stay };

void showLobbyPopup(const QString& message, TextKey heading, AfterPopup after = AfterPopup::LeaveOnlinePlay);
void showNoInternetPopup();
void showNoServerPopup();
void showConnectionErrorPopup();

/// The text, followed in a debug build by the real-time service's last error.
QString withLastError(TextKey message);
