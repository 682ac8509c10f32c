/*
 * Turns each VXA call that carries an event into one line of an event file, while the setup calls
 * do nothing. The pause, resume and quit hooks go through SendEvent with empty details, so their
 * lines have the same five parameters as other events. The user id is state shared between calls:
 * SetPBUserId has to come before an event for that event to carry it.
 */
#pragma once

#include "engine/world.hpp"
#include "platform/desktop/event_file.hpp"
#include "platform/plugin/native_library.hpp"
#include "platform/plugin/vxa_keys.hpp"

/// Keeps the VXA events in "events.jsonl" of its folder. It uploads nothing, so it has no use for addresses,
/// headers or device lists.
class DesktopNativeLibrary final : public NativeLibrary {
public:
    // Static, so that the path can be had from a world alone, without an instance.
    static QString eventsPath(const World& world) {
        return world.options().dataFolder + '/' + folderName + "/events.jsonl";
    }

    explicit DesktopNativeLibrary(World& world) : world_(world), file_(eventsPath(world)) {}

    void SetDebugFlag(bool) override {}
    void InitializePluginsManagerWithBlockedDevices(const QString&, const QString&) override {}
    void SetCustomHeadersForVXA(const QString&) override {}
    void InitializeVXA(const QString&, const QString&, const QString&, const QString&) override {}
    void SetPBUserId(const QString& pbUserId) override { userId_ = pbUserId; }

    void SendEvent(const QString& eventName, const QString& subEvent, const QString& currencyName,
                   const QString& currencyValue, const QString& accountBalance) override {
        using namespace VXPlugins::VXA::VXAEventKeys;
        // The id is read at the time of the call: an event sent before SetPBUserId is written with
        // an empty "UserId", and lines already written stay as they are.
        file_.append(world_.localTime(), eventName,
                     {{SUB_EVENT_NAME, subEvent},
                      {CURRENCY_TYPE, currencyName},
                      {CURRENCY_VALUE, currencyValue},
                      {ACCOUNT_BALANCE, accountBalance},
                      {"UserId", userId_}});
    }
    void OnPause() override { SendEvent(VXPlugins::VXA::VXAEvents::EVENT_PAUSE, {}, {}, {}, {}); }
    void OnResume() override { SendEvent(VXPlugins::VXA::VXAEvents::EVENT_RESUME, {}, {}, {}, {}); }
    void OnApplicationQuit() override { SendEvent("application_quit", {}, {}, {}, {}); }

private:
    World& world_;
    EventFile file_;
    QString userId_;
};
