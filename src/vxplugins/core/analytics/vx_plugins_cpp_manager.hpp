#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXPlugins::CPPHelper {

/// Starts the native library and passes events, pause, resume and quit on to it. The editor has no library.
class VXPluginsCPPManager : public Behaviour {
    Q_OBJECT

public:
    static void Initialize();
    static void SetDebugFlag(bool value);
    /// Gives the library what it needs for its uploads.
    static void InitializeVXAnalytics();
    static void SendVXAEvent(const QString& eventName, const QString& subEventName,
                             const QString& currencyName, const QString& currencyValue,
                             const QString& accountBalance);
    /// Kept, and handed over again at every start.
    static void SetPBUserId(const QString& pbUserId);
    static void SetSavedPBUserIdToNative();

private:
    void onWake() override;
    void onPause(bool paused) override;
    void onQuit() override;
};

} // namespace VXPlugins::CPPHelper
