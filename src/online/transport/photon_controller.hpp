#pragma once

class PhotonController {
public:
    static bool IsEnabled() { return true; }
    static void Init() {}
};
