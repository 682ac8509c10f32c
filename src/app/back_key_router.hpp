#pragma once

class GameControler;

/// Where the back key and the on-screen back buttons lead: through the menu's screens, the boards' dialogs
/// and the popups of every floor.
namespace backkey {

void onBackKey(GameControler& app);
/// An on-screen back button. It works even while the key is off.
void onBackButton(GameControler& app);
void showExitScreen(GameControler& app);
void hideExitScreen(GameControler& app);

} // namespace backkey
