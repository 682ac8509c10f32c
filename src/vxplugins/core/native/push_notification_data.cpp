#include "vxplugins/core/native/push_notification_data.hpp"

#include "vxplugins/core/util/json_helper.hpp"

namespace VXPlugins {

namespace {

/// The plugin knows the payload and the local flag under a second name each.
struct WirePushData : PushNotificationData {
    QString DataForDeveloper = pushData;
    bool IsLocalNotification = isLocalNotification;

    JSON_RECORD(pnid, url, pushData, title, message, imageUrl, msgToShare, linkToShare, channelName,
                isLocalNotification, isOpenedFromPush, DataForDeveloper, IsLocalNotification)
};

} // namespace

std::optional<std::vector<PushNotificationData>> PushNotificationData::ParseJson(const QString& text) {
    auto received = JsonHelper::DeserializeObject<std::vector<WirePushData>>(text);
    if (!received)
        return std::nullopt;
    for (WirePushData& notification : *received)
        if (!notification.DataForDeveloper.isNull())
            notification.pushData = notification.DataForDeveloper;
    return std::vector<PushNotificationData>(received->begin(), received->end());
}

QString PushNotificationData::ToJsonString() const {
    return JsonHelper::SerializeObject(WirePushData{*this});
}

} // namespace VXPlugins
