#pragma once

#include "engine/json.hpp"
#include "vxplugins/core/util/enum_utils.hpp"

namespace VXPlugins::ReedemRewardAPI {

enum class Error { None, E000, E001, E002, E003 };

constexpr std::array<Utilities::EnumMember<Error>, 4> membersOf(Error) {
    return {{{Error::E000, "E000", "Error in Network Connection"},
             {Error::E001, "E001", "Invalid Request, Parameter missing"},
             {Error::E002, "E002", "Entry Not Present In Database"},
             {Error::E003, "E003", "Reward Already Claimed"}}};
}

/// The outcome for one redeem id. Every change is stored at once, under keys made from the id. It is an error
/// until the server grants the reward.
class ReedemRewardData {
public:
    explicit ReedemRewardData(QString id);

    /// False for an id whose keys hold something else, or may be another id's. Such a record is `E001`, and
    /// stores nothing.
    bool ownsItsKeys() const { return ownsKeys_; }

    const QString& Id() const { return id_; }
    bool IsError() const { return isError; }
    Error ErrorCode() const { return errorCode; }
    /// The server's message, else the code's description.
    QString ErrorDesc() const;
    const QString& DeveloperData() const { return developerData; }
    bool IsCollected() const { return isCollected; }
    bool DidSendAckToServer() const;

    /// How the game marks the reward as given.
    void setIsCollected(bool value);
    void grant(const QString& payload);
    void setErrorCode(Error code);
    void setErrorDesc(const QString& message) { errorDesc = message; }
    void setDeveloperData(const QString& payload);
    void setDidSendAckToServer(bool value);

    Json ToDictonary() const;
    QString ToString() const { return writeJson(ToDictonary()); }

private:
    QString keyOf(const char* suffix) const { return "vx_" + id_ + suffix; }
    template <class T>
    void store(const char* suffix, const T& value) const;

    QString id_;
    bool ownsKeys_ = false;
    QString developerData;
    QString errorDesc;
    Error errorCode = Error::E001;
    bool isError = true;
    bool isCollected = false;
};

} // namespace VXPlugins::ReedemRewardAPI
