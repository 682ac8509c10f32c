#pragma once

class PhotonController {
public:
    static bool IsEnabled() { return true; }
    static void Init() {}
    static bool IsInitialized() { return false; }
    static bool IsDebugEnabled() { return false; }
    static bool CanPerformAction() { return false; }
    static void Disconnect(bool /*isManual*/, bool /*shouldReconnect*/) {}
};
