#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace VXPlugins {

struct PushNotificationData {
    /// Nothing for a text that is no JSON array.
    static std::optional<std::vector<PushNotificationData>> ParseJson(const QString& text);
    /// Null texts are left out.
    QString ToJsonString() const;
    QString ToString() const { return ToJsonString(); }

    int pnid = 0;
    QString url;
    QString pushData; ///< The developer's payload.
    QString title;
    QString message;
    QString imageUrl;
    QString msgToShare;
    QString linkToShare;
    QString channelName;
    bool isLocalNotification = false;
    bool isOpenedFromPush = false;
};

} // namespace VXPlugins
