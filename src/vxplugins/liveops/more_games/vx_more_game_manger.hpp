#pragma once

namespace VXMoreGames {

class VXMoreGameManger {
public:
    /// Whether the carousel shows.
    static bool isOpen() { return false; }
    static void hide() {}
};

} // namespace VXMoreGames
