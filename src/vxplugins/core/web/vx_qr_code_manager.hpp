#pragma once

#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins::Utilities {

/// Checks a promo code with its service and confirms its use, under that service's own key.
class VXQRCodeManager {
public:
    struct ServerResponse {
        QString status, developerData, errorCode, errorMessage, qrCodeId;

        JSON_RECORD(status, developerData, errorCode, errorMessage, qrCodeId)
    };

    /// Gets an empty response when the service cannot be reached, and nothing when its answer cannot be read.
    using OnQRCodeCheckComplete = std::function<void(const std::optional<ServerResponse>&)>;
    using OnQRCodeAckComplete = std::function<void(bool isSuccess)>;

    static void CheckCodeWithServer(const QString& qrCode, OnQRCodeCheckComplete callback);
    static void CheckQRCodeWithServer(const QString& url, OnQRCodeCheckComplete callback) {
        CheckCodeWithServer(url, std::move(callback));
    }
    static void SendAckToServer(const QString& qrCode, const QString& email, OnQRCodeAckComplete callback);
    static QString GetDataToSendWithAck(const QString& qrCode, const QString& email);
};

} // namespace VXPlugins::Utilities
