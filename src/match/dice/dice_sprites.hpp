#pragma once

#include "app_state/dice_type.hpp"

class Sprites;

inline constexpr int diceRollFrames = 12;

/// Adds "Dice/<folder>/<1 to 6>" and "DiceAnimation/<folder>/0<1 to 12>". A folder is a colour or a skin's
/// name in lower case, the latter also with "_mirrored".
void addDiceSprites(Sprites& sprites);

/// Empty for the default skin, which shows its seat's colour.
QString diceFolder(eDiceType skin, bool isMirrored = false);
QString diceFaceSprite(const QString& folder, int face);
QString diceFrameSprite(const QString& folder, int frame);
