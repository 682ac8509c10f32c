#pragma once

#include "engine/time/duration.hpp"
#include "platform/rooms/room_view.hpp"

struct RoomClientSettings {
    QString appId;
    QString appVersion;
    QString region; ///< Empty leaves the choice to the service.
    QString nick;   ///< The account's id.
    QString token;  ///< The account's token. Never log it.
    Json properties = Json::object();
    /// How long the link is kept up while the game is paused.
    Seconds keepAliveInBackground{};
};

struct RoomOptions {
    int maxPlayers = 0;
    bool isVisible = true;
    Seconds playerTtl{};
    Seconds emptyRoomTtl{};
    Json properties = Json::object(); ///< Random joins go by "gameType".
};

struct RoomEvent {
    int code = 0;
    QString payload;
    int senderActor = 0;
    bool isFromMaster = false; ///< The sender was the master when it raised the event.
    /// The payload as it came, whose text `payload` is; may be left empty.
    QByteArray utf8Payload;
};

enum class Receivers { ToAll, OnlyToMaster };

/// What a `RoomClient` reports: in order, from the frame loop, and never from inside a call to it. The
/// client's state changes with the notice and not before.
class RoomListener {
public:
    virtual void onConnectedToMaster() = 0;
    /// Ends every connection, and every attempt that made none.
    virtual void onDisconnected(const QString& cause) = 0;
    /// Comes before `onDisconnected`.
    virtual void onAuthenticationFailed(const QString& message) = 0;

    virtual void onCreateRoomFailed(int code, const QString& message) = 0;
    virtual void onJoinRoomFailed(int code, const QString& message) = 0;
    /// After a rejoin within the grace period, all that was missed follows.
    virtual void onJoinedRoom() = 0;
    virtual void onLeftRoom() = 0;

    virtual void onPlayerEnteredRoom(const RoomPlayer& player) = 0;
    virtual void onPlayerLeftRoom(const RoomPlayer& player) = 0;
    /// The seat of a player who left has run out, and is gone from the room.
    virtual void onSeatExpired(const RoomPlayer& player) = 0;
    virtual void onRoomPropertiesChanged(const Json& changed) = 0;
    virtual void onPlayerPropertiesChanged(const RoomPlayer& player) = 0;
    virtual void onMasterSwitched(const RoomPlayer& master) = 0;
    virtual void onEvent(const RoomEvent& event) = 0;

protected:
    ~RoomListener() = default;
};

/// The client of a real-time room service.
class RoomClient {
public:
    virtual ~RoomClient() = default;

    /// Null to hear nothing more.
    virtual void setListener(RoomListener* listener) = 0;

    virtual void connect(RoomClientSettings settings) = 0;
    /// With the settings of the last connection.
    virtual void reconnect() = 0;
    /// A deliberate end, which the room hears of at once.
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
    virtual QString nick() const = 0;
    virtual QString region() const = 0;
    /// The regions that the service has reported, as it spelled them; empty before it has.
    virtual QStringList enabledRegions() const = 0;
    virtual qint64 playersOutsideRooms() const = 0;
    virtual qint64 playersInRooms() const = 0;

    // Each of these is false when the request cannot be sent.
    /// An empty name lets the service choose one.
    virtual bool createRoom(const QString& name, const RoomOptions& options) = 0;
    virtual bool joinRoom(const QString& name) = 0;
    virtual bool joinOrCreateRoom(const QString& name, const RoomOptions& options) = 0;
    virtual bool joinRandomRoom(int gameType) = 0;
    virtual bool rejoinRoom(const QString& name) = 0;

    /// Null outside a room, where none of the following does anything.
    virtual const RoomView* room() const = 0;
    /// The seat stays for the player time-to-live.
    virtual void leaveRoom() = 0;
    virtual void raiseEvent(int code, const QString& payload, Receivers receivers) = 0;
    /// The same with the payload in UTF-8.
    virtual void raiseEvent(int code, const QByteArray& payload, Receivers receivers) = 0;
    // These show in the room's view at once, and are reported when the service has passed them on.
    virtual void setRoomProperties(const Json& changed) = 0;
    /// The same, for a caller that has `changed` written already, as `writeJson` writes it.
    virtual void setRoomProperties(const Json& changed, const QByteArray& written) = 0;
    virtual void setOwnProperties(const Json& changed) = 0;
    /// It hides any real player of the same actor number, along with all that this player does.
    virtual void storeLocalPlayer(RoomPlayer player) = 0;

    // These count from the master only.
    virtual void setOpen(bool isOpen) = 0;
    virtual void setVisible(bool isVisible) = 0;
    virtual void setMaxPlayers(int maxPlayers) = 0;
    virtual void setMaster(int actorNumber) = 0;
    /// Disconnects the player, who cannot come back.
    virtual void kick(int actorNumber) = 0;
};
