/*
 * Keeps the state of one redeem id in memory and in the key-value store. The constructor decides
 * whether the keys belong to this id and only then loads them, and the setters write through
 * store(), which does nothing for a record that does not own its keys. The server's message is
 * held in memory only.
 */
#include "vxplugins/liveops/services/reedem_reward_data.hpp"

#include "vxplugins/core/storage/vx_player_pref.hpp"

namespace VXPlugins::ReedemRewardAPI {

using namespace Utilities;

namespace {

constexpr auto idSuffix = "";
constexpr auto ackSuffix = "_RedeemReward_DidSendAckToServer";
constexpr auto collectedSuffix = "_RedeemReward_IsCollected";
constexpr auto payloadSuffix = "_RedeemReward_DeveloperData";
constexpr auto isErrorSuffix = "_RedeemReward_IsError";
constexpr auto errorCodeSuffix = "_ErrorCode";
constexpr std::array outcomeSuffixes{ackSuffix, collectedSuffix, payloadSuffix, isErrorSuffix,
                                     errorCodeSuffix};

} // namespace

template <class T>
void ReedemRewardData::store(const char* suffix, const T& value) const {
    if (ownsKeys_)
        VXPlayerPref::Load().PutValue(keyOf(suffix), value);
}

ReedemRewardData::ReedemRewardData(QString id) : id_(std::move(id)) {
    const TypedStore& stored = VXPlayerPref::Load();
    const auto isTaken = [&](const char* suffix) { return stored.HasKey(keyOf(suffix)); };
    const auto endsTheId = [&](const char* suffix) { return id_.endsWith(suffix); };
    // An id that ends in an outcome suffix is refused, as its keys could be mistaken for another
    // id's. Otherwise an existing id entry must hold exactly this id, and without such an entry
    // none of the outcome keys may exist.
    ownsKeys_ = std::ranges::none_of(outcomeSuffixes, endsTheId) &&
                (isTaken(idSuffix) ? stored.GetString(keyOf(idSuffix)) == id_
                                   : std::ranges::none_of(outcomeSuffixes, isTaken));
    if (!ownsKeys_)
        return;
    // The id is written before anything else. Loading already stores an error code below, and
    // outcome keys without an id entry would make the next load refuse the id.
    store(idSuffix, id_);
    isCollected = stored.GetBool(keyOf(collectedSuffix));
    developerData = stored.GetString(keyOf(payloadSuffix));
    // This also sets the error flag. A granted record therefore loads with code None but IsError()
    // true, until the server grants it again.
    setErrorCode(static_cast<Error>(stored.GetInt(keyOf(errorCodeSuffix))));
}

QString ReedemRewardData::ErrorDesc() const {
    return errorDesc.isEmpty() && errorCode != Error::None ? EnumUtils::GetDescription(errorCode) : errorDesc;
}

// Read from the store at each call, so a copy of the record sees an acknowledgement that was
// stored through another copy.
bool ReedemRewardData::DidSendAckToServer() const {
    return ownsKeys_ && VXPlayerPref::GetBool(keyOf(ackSuffix));
}

void ReedemRewardData::setIsCollected(bool value) {
    // The assignment inside the argument happens even when store() writes nothing, so memory
    // changes in either case.
    store(collectedSuffix, isCollected = value);
}

void ReedemRewardData::grant(const QString& payload) {
    setDeveloperData(payload);
    setErrorCode(Error::None);
    errorDesc.clear();
    // This has to follow setErrorCode(), which sets the flag to true even for None.
    store(isErrorSuffix, isError = false);
}

void ReedemRewardData::setErrorCode(Error code) {
    store(errorCodeSuffix, static_cast<int>(errorCode = code));
    store(isErrorSuffix, isError = true);
}

void ReedemRewardData::setDeveloperData(const QString& payload) {
    store(payloadSuffix, developerData = payload);
}

void ReedemRewardData::setDidSendAckToServer(bool value) {
    store(ackSuffix, value);
}

// Holds the id and payload in clear text, so a caller that logs it has to mask both first, as
// finishRedeem() does.
Json ReedemRewardData::ToDictonary() const {
    return {{"Id", id_},
            {"DeveloperData", developerData},
            {"IsCollected", isCollected},
            {"IsError", isError},
            {"ErrorCode", EnumUtils::GetName(errorCode)},
            {"ErrorDesc", ErrorDesc()},
            {"DidSendAckToServer", DidSendAckToServer()}};
}

} // namespace VXPlugins::ReedemRewardAPI
