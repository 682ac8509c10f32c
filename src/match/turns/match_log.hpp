#pragma once

#include "app_state/game_states.hpp"
#include "app_state/log_handller.hpp"
#include "match/rules/colour.hpp"

#include <QLoggingCategory>

/// The developer's console. Silent unless QT_LOGGING_RULES has "ludo.match.debug=true".
Q_DECLARE_LOGGING_CATEGORY(matchConsole)

// Values as the app log spells them.
QString logged(bool flag);
QString logged(GameMode mode);
QString logged(GameStates state);
QString logged(std::optional<Colour> colour);
