#pragma once

class Sprites;

/// Adds "board/<style>/<colour>": the drawing "board/<style>" with that colour at the lower left.
void addBoardSprites(Sprites& sprites);
