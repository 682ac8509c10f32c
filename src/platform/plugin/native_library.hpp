#pragma once

#include <QString>

/// The entry points of the framework's native library, which keeps the VXA analytics events.
class NativeLibrary {
public:
    /// Its files lie in this folder beside the framework's.
    static constexpr auto folderName = "VXPluginsNativeFiles";

    virtual ~NativeLibrary() = default;

    virtual void SetDebugFlag(bool isOn) = 0;
    virtual void InitializePluginsManagerWithBlockedDevices(const QString& gameInfo,
                                                            const QString& blockedDevices) = 0;
    virtual void SetPBUserId(const QString& pbUserId) = 0;
    virtual void SetCustomHeadersForVXA(const QString& jsonArrayOfHeaders) = 0;
    virtual void InitializeVXA(const QString& gameId, const QString& vxaCheckUrl,
                               const QString& defaultUrlToSendVXA, const QString& configDataForInit) = 0;
    /// May come before `InitializeVXA`.
    virtual void SendEvent(const QString& eventName, const QString& subEvent, const QString& currencyName,
                           const QString& currencyValue, const QString& accountBalance) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnApplicationQuit() = 0;
};
