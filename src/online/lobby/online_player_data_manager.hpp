#pragma once

class OnlinePlayerDataManager {
public:
    static OnlinePlayerDataManager* instance() { return nullptr; }

    void updateNumberOnlinePlayers() {}
    void closeSocket() {}
};
