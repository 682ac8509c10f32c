/*
 * Holds an analytics event and sends it by one of two routes. VXAEvent::Send() goes to the native
 * library with the currency fields and balance, while VXAManager::SendVXA() gives just the name
 * and sub-event text to the sender registered in the current World. Both rebuild that text from
 * the parameters first.
 */
#include "vxplugins/core/analytics/vxa_event.hpp"

#include "platform/plugin/vxa_keys.hpp"
#include "vxplugins/core/analytics/vx_plugins_cpp_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::VXA {

// The network state is sampled once, here, and `gameVersion` stays empty; the other constructor
// fills the version and leaves the state empty.
VXAEvent::VXAEvent()
    : networkState(Utilities::Util::IsNetworkAvailable() ? VXAEventKeys::ONLINE : VXAEventKeys::OFFLINE) {}

VXAEvent::VXAEvent(QString name, QString subEvent, QString currencyName, QString currencyValue,
                   QString accountBalance, QString timeStamp)
    : name(std::move(name)), subEvent(std::move(subEvent)), accountBalance(std::move(accountBalance)),
      currencyName(std::move(currencyName)), currencyValue(std::move(currencyValue)),
      timeStamp(std::move(timeStamp)), gameVersion(Utilities::DeviceInfoManager::GetBuildVersion()) {}

const QString& VXAEvent::AppendSemiColonsInSubEvent() {
    // Starting over from `subEvent` keeps repeated calls from appending twice. Unset parameters
    // still add their semicolon, so positions stay fixed: "a" with only param(1) = "x" gives "a;x"
    // and 24 more semicolons.
    subEventName = subEvent;
    for (const QString& parameter : params_)
        subEventName += ';' + parameter;
    return subEventName;
}

void VXAEvent::Send() {
    CPPHelper::VXPluginsCPPManager::SendVXAEvent(name, AppendSemiColonsInSubEvent(), currencyName,
                                                 currencyValue, accountBalance);
}

// Shows `subEventName` as last built, so it is empty until AppendSemiColonsInSubEvent() or a send
// has run.
QString VXAEvent::ToString() const {
    return QString("EventName:%1, SubEvent:%2, CurrencyName: %3, CurrencyValue:%4, AccountBalance%5")
        .arg(name, subEventName, currencyName, currencyValue, accountBalance);
}

Json DefaultVXACheckJSONData::createOfflineVXACheckData() {
    // The limits are texts, not numbers, so a reader has to convert them.
    return {{VXAKeys::STATUS, "ok"},
            {VXAKeys::ENABLED, "yes"},
            {VXAKeys::BULK_VXA_EVENT_CAP, "5"},
            {VXAKeys::OFFLINE_EVENT_LIMIT, "400"},
            {VXAKeys::EVENT_FILTER_VERSION, "0"},
            {VXAKeys::URL_VXA, ProjectManager::current().GetDefaultUrlToSendVXA()}};
}

} // namespace VXPlugins::VXA

namespace VXPlugins::Utilities {

void VXAManager::SetInstance(std::shared_ptr<VXAManager> sender) {
    World::current().provide(std::move(sender));
}

// Without a registered sender the event is dropped with a log entry. `event` is not const because
// building the text changes its `subEventName`.
void VXAManager::SendVXA(VXA::VXAEvent& event) {
    if (auto* sender = World::current().service<VXAManager>())
        sender->SendVXA_Abstract(event.name, event.AppendSemiColonsInSubEvent());
    else
        VXPluginsLogs::Log("VXAManager.SendVXA()->>Instance is null");
}

} // namespace VXPlugins::Utilities
