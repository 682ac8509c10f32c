#pragma once

#include "engine/json.hpp"

#include <array>

namespace VXPlugins::VXA {

/// An event of the framework's own analytics.
class VXAEvent {
public:
    VXAEvent();
    VXAEvent(QString name, QString subEvent, QString currencyName, QString currencyValue,
             QString accountBalance, QString timeStamp);

    /// From 1 to 25.
    QString& param(int number) { return params_.at(number - 1); }
    /// Sets `subEventName` to `subEvent` and the 25 parameters, joined by semicolons.
    const QString& AppendSemiColonsInSubEvent();
    /// To the native library, without `timeStamp`, `networkState` and `gameVersion`.
    void Send();
    QString ToString() const;

    QString name, subEvent, accountBalance, currencyName, currencyValue;
    QString timeStamp, networkState, gameVersion, subEventName;

private:
    std::array<QString, 25> params_;
};

/// The configuration that holds while the analytics service cannot be asked.
struct DefaultVXACheckJSONData {
    static Json createOfflineVXACheckData();
    static QString GetDefaultLocalVXAJSON() { return writeJson(createOfflineVXACheckData()); }
};

} // namespace VXPlugins::VXA

namespace VXPlugins::Utilities {

/// Lets a game send the events its own way.
class VXAManager {
public:
    virtual ~VXAManager() = default;

    static void SetInstance(std::shared_ptr<VXAManager> sender);
    static void SendVXA(VXA::VXAEvent& event);

private:
    virtual void SendVXA_Abstract(const QString& eventName, const QString& subEvent) = 0;
};

} // namespace VXPlugins::Utilities
