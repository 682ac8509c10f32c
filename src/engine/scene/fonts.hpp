#pragma once

/// Makes the shipped fonts known to Qt, the Devanagari one as the display font's fallback. Safe to repeat.
void loadFonts();
