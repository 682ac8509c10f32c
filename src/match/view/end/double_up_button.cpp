/*
 * Enables or disables the button according to whether the host has a double-up video ready, as
 * read in onEnable.
 */
#include "match/view/end/double_up_button.hpp"

#include "match/turns/game_manager.hpp"
#include "match/turns/match_host.hpp"

void DoubleUpButton::onEnable() {
    item()->setEnabled(manager->host().isDoubleUpVideoReady());
}
