/*
 * Turns a redeem id into one result that is handed to a callback. Reedem() first looks at the
 * stored record. Only an id that owns its keys and is not yet collected goes on to
 * checkWithServer(), which posts the id, loads the record again and reads the answer into it. Both
 * routes end in finishRedeem(), which may start the acknowledgement and then calls back. The
 * record's store is what separate attempts share, because the tasks work on their own copies of
 * the result.
 */
#include "vxplugins/liveops/services/reedem_reward.hpp"

#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/liveops/services/accepting_answer.hpp"

namespace VXPlugins::ReedemRewardAPI {

using namespace Utilities;

namespace {

// Codes and payloads are worth something, so neither they nor their envelopes reach the log.

struct RedeemState {
    RedeemState() { VXPluginsLogs::Log("Url for Reedem reward API: " + settings().redeemRewardUrl); }
};

Await<HttpResponse> postRedeem(const QString& id, bool isAcknowledgement) {
    Json body{{"uniqueId", DeviceInfoManager::GetDeviceUniqueIdentifier()},
              {"gameId", PluginsManager::gameId()},
              {"redeemId", maskedText}};
    // Both requests share this body, and "requestType" is the only member that tells a question
    // from an acknowledgement.
    if (!isAcknowledgement)
        body["requestType"] = "reedemReward";
    // The log line is written while "redeemId" still holds the mask. The real id goes in
    // afterwards, so swapping these two steps would put the code in the log.
    VXPluginsLogs::Log("Data To Send: " + writeJson(body));
    body["redeemId"] = id;
    return NetworkUtil::PostJson(settings().redeemRewardUrl, writeJson(body));
}

// Returns true when the server need not be asked. It also changes the record: one marked as
// collected but stored with another code, for example None, is rewritten to E003 here, so the next
// load sees E003 directly.
bool IsValidRewardExistInLocalStorage(ReedemRewardData& result) {
    VXPluginsLogs::Log(maskedText + ", Is reward Exist in Storage: true");
    if (result.ErrorCode() == Error::E003) {
        VXPluginsLogs::Log("Reward Already Collected");
    } else if (result.IsCollected()) {
        VXPluginsLogs::Log("Is reward collected: true");
        result.setErrorCode(Error::E003);
    }
    return result.ErrorCode() == Error::E003;
}

// Only "ok" and "error" change the result, in any letter case. With another status the result
// stays as it was loaded, which is an error, so finishRedeem() sends no acknowledgement for it.
void ParseServerResponse(ReedemRewardData& result, const QString& body) {
    VXPluginsLogs::Log("ParseServerResponse->>Server response: " + maskedText);
    const Json answer = parseJson(CryptoUtil::DecryptData(body)).value_or(Json());
    const QString status = Util::GetStringFromJson(answer, "status");
    VXPluginsLogs::Log("ParseServerResponse->>Status : " + status);
    if (status.toLower() == "ok")
        return result.grant(Util::GetStringFromJson(answer, "developerData"));
    if (status.toLower() != "error")
        return;
    result.setErrorDesc(Util::GetStringFromJson(answer, "message"));
    if (const QString code = Util::GetStringFromJson(answer, "code"); !code.isEmpty()) {
        const auto known = EnumUtils::TryParse<Error>(code);
        if (!known)
            VXPluginsLogs::LogException("Not an error code: " + code);
        // A code that does not parse is logged and becomes E000. An error without a code keeps the
        // one the record already had.
        result.setErrorCode(known.value_or(Error::E000));
    }
}

// The result is taken by value, because the coroutine outlives the caller's variable. The outcome
// still reaches later attempts, since the setter writes to the store.
Task acknowledge(ReedemRewardData result) {
    VXPluginsLogs::Log("Start Ack Sending to Server");
    const HttpResponse response = co_await postRedeem(result.Id(), true);
    VXPluginsLogs::Log("Ack Response from Server: " + (response.failed() ? response.error : maskedText));
    // The failure test comes first, so the body of a failed response is not decrypted. A response
    // that arrives but does not accept is stored as not acknowledged.
    result.setDidSendAckToServer(!response.failed() &&
                                 isAcceptingAnswer(CryptoUtil::DecryptData(response.body).toLower()));
}

void finishRedeem(ReedemRewardData& result, const ReedemReward::ReedemRewardDelegate& callback) {
    VXPluginsLogs::Log("Call Ack Sending to Server");
    // Only grant() clears the error flag, so an answer taken from the stored record is not
    // acknowledged here. The callback below does not wait for the acknowledgement to finish.
    if (!result.IsError() && !result.DidSendAckToServer() && Util::IsNetworkAvailable())
        VXEngineManager::StartTask(acknowledge(result));
    else
        VXPluginsLogs::Log("No ack to Server, Ack Already Send or ID Have Error");
    // A collected reward is reported without its payload, and the setter empties the stored
    // payload as well.
    if (result.IsCollected())
        result.setDeveloperData("");
    Json shown = result.ToDictonary();
    // The mask goes into the JSON copy only. The callback still receives the real id and payload.
    shown["Id"] = shown["DeveloperData"] = maskedText;
    VXPluginsLogs::Log("Returning Reward Result to Developer: " + writeJson(shown));
    if (callback)
        callback(result);
}

Task checkWithServer(ReedemRewardData result, ReedemReward::ReedemRewardDelegate callback) {
    VXPluginsLogs::Log("Start Checking Reedem Data from server");
    const HttpResponse response = co_await postRedeem(result.Id(), false);
    // Another attempt with the same code may have been answered and collected meanwhile.
    result = ReedemRewardData(result.Id());
    // The stored state is tested before the response. If the game collected the reward during the
    // wait, the result is E003 even when this response says "ok"; parsing first would grant the
    // payload a second time.
    if (IsValidRewardExistInLocalStorage(result)) {
        VXPluginsLogs::Log("Is Local reward valid true");
    } else if (response.failed()) {
        VXPluginsLogs::Log("Error in Network Connection: " + response.error);
        result.setErrorCode(Error::E000);
    } else {
        VXPluginsLogs::Log("Start parsing Serevr Data");
        ParseServerResponse(result, response.body);
    }
    finishRedeem(result, callback);
}

} // namespace

void ReedemReward::Reedem(const QString& id, ReedemRewardDelegate callback) {
    World::current().local<RedeemState>();
    VXPluginsLogs::Log("Start calling Reedem Reward");
    ReedemRewardData result(id);
    // An id that does not own its keys keeps its initial E001 and goes straight to finishRedeem().
    // The callback is moved only in the branch that returns, so it is still intact for the call at
    // the end.
    if (!result.ownsItsKeys())
        VXPluginsLogs::Log("The id names a key that holds something else");
    else if (IsValidRewardExistInLocalStorage(result))
        VXPluginsLogs::Log("Is Local reward valid true");
    else if (Util::IsNetworkAvailable() && VXEngineManager::engineManager())
        return VXEngineManager::StartTask(checkWithServer(result, std::move(callback)));
    else
        result.setErrorCode(Error::E000);
    finishRedeem(result, callback);
}

} // namespace VXPlugins::ReedemRewardAPI
