/*
 * Has a promo code checked by its service and later confirms its use, each with an encrypted
 * request that runs as a task. Both paths build an inner JSON object, seal it with the promo key
 * and IV, wrap the result in an outer object and post it under the project's QR domain. The check
 * decrypts and parses the reply, whereas the confirmation goes by whether the request failed.
 * Results reach the caller through the callback, which may be empty, and nothing is kept between
 * the two calls.
 */
#include "vxplugins/core/web/vx_qr_code_manager.hpp"

#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"

namespace VXPlugins::Utilities {

namespace {

Json textOrNull(const QString& text) {
    return records::write(text, records::Nulls::Written);
}

QString sealPromo(const QString& json) {
    return CryptoUtil::EncryptData(json, settings().promoKey, settings().promoIv, PaddingMode::PKCS7);
}

// The envelope goes in as a string value, so quotes that are already part of it get escaped: an
// acknowledgement's "abc" stands in the body as "\"abc\"".
QString promoBody(const QString& data) {
    return writeJson({{"data", data}, {"type", "qr"}});
}

// Anyone with the game has the key, so the envelopes stay out of the log like the codes and answers in them.

Task CheckFromServer(QString url, QString body, VXQRCodeManager::OnQRCodeCheckComplete callback) {
    // Address, body and callback are taken by value because the coroutine goes on after its caller
    // has returned; references to the caller's locals would dangle after the wait.
    const QString prefix = "VXQRCodeManager.CheckFromServer()->>";
    VXPluginsLogs::Log(prefix + "Url: " + url + ", DataToSend: " + maskedText +
                       ", Callback Method: " + (callback ? "set" : "null"));
    const HttpResponse response = co_await NetworkUtil::PostJson(url, body);
    // Starting with an engaged but empty response lets the callback tell two failures apart: a
    // failed request leaves it as it is, and an unreadable reply overwrites it with nullopt.
    std::optional<VXQRCodeManager::ServerResponse> answer(std::in_place);
    if (response.failed()) {
        VXPluginsLogs::Log(prefix + "Error in server Connection, Error: " + response.error);
    } else {
        VXPluginsLogs::Log("Response received: " + maskedText);
        // Key, IV and padding have to match those in `sealPromo`, so a change to one side needs
        // the same change here.
        answer = JsonHelper::DeserializeObject<VXQRCodeManager::ServerResponse>(CryptoUtil::DecryptData(
            response.body, settings().promoKey, settings().promoIv, PaddingMode::PKCS7));
    }
    if (callback)
        callback(answer);
}

Task confirmToServer(QString url, QString body, VXQRCodeManager::OnQRCodeAckComplete callback) {
    const QString prefix = "VXQRCodeManager.SendAckToServer()->>";
    VXPluginsLogs::Log(prefix + "URL: " + url + "Data To Send: " + maskedText);
    const HttpResponse response = co_await NetworkUtil::PostJson(url, body);
    VXPluginsLogs::Log(
        prefix + (response.failed() ? "Error in sending Ack: " + response.error : "Ack Send: " + maskedText));
    // Success means that the request itself did not fail; the content of the reply plays no part
    // in it.
    if (callback)
        callback(!response.failed());
}

} // namespace

void VXQRCodeManager::CheckCodeWithServer(const QString& qrCode, OnQRCodeCheckComplete callback) {
    const ProjectManager& project = ProjectManager::current();
    const Json request{{"code", textOrNull(qrCode)},
                       {"uniqueId", textOrNull(DeviceInfoManager::GetDeviceUniqueIdentifier())},
                       {"buildVersion", textOrNull(DeviceInfoManager::GetBuildVersion())},
                       {"gameId", textOrNull(project.GameId())}};
    // The body is complete before the task starts, so it carries the project and device values
    // from the moment of the call.
    VXEngineManager::StartTask(CheckFromServer(
        project.qrCodeUrlDomain + "qr", promoBody(sealPromo(writeJson(request))), std::move(callback)));
}

// The result is plain JSON. `SendAckToServer` seals it, and any other caller gets it unencrypted.
QString VXQRCodeManager::GetDataToSendWithAck(const QString& qrCode, const QString& email) {
    return writeJson({{"gameId", textOrNull(ProjectManager::current().GameId())},
                      {"qrCodeId", qrCode},
                      {"country", textOrNull(VXCountryUtil::GetCountryCode())},
                      {"version", textOrNull(DeviceInfoManager::GetBuildVersion())},
                      {"uniqueId", textOrNull(DeviceInfoManager::GetDeviceUniqueIdentifier())},
                      {"email", textOrNull(email)}});
}

void VXQRCodeManager::SendAckToServer(const QString& qrCode, const QString& email,
                                      OnQRCodeAckComplete callback) {
    // The service expects this envelope in a second pair of quotes.
    const QString data = '"' + sealPromo(GetDataToSendWithAck(qrCode, email)) + '"';
    VXEngineManager::StartTask(confirmToServer(ProjectManager::current().qrCodeUrlDomain + "qrConfirmation",
                                               promoBody(data), std::move(callback)));
}

} // namespace VXPlugins::Utilities
