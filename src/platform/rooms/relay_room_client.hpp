/*
 * Keeps the client's side of a relay connection: the link, the region and player counts, and at
 * most one room. The getters answer straight from these members, and frames from the relay change
 * them through `receive` and the `take` methods. Room notices count only while `room_` holds a
 * value. The bookmark is kept apart from the room, so it is still there after the room has been
 * cleared at the end of a link.
 */
#pragma once

#include "platform/rooms/relay_link.hpp"
#include "platform/rooms/room_client.hpp"
#include "shared/relay_words.hpp"

/// The room client that speaks to the relay of the game's own server.
class RelayRoomClient final : public RoomClient {
public:
    // Only a reference is kept, so the world must outlive the client.
    explicit RelayRoomClient(World& world) : world_(world) {}

    // Requests: relay_room_client.cpp
    void setListener(RoomListener* listener) override { listener_ = listener; }
    void connect(RoomClientSettings settings) override;
    void reconnect() override;
    void disconnect() override;
    bool isConnected() const override { return isConnected_; }
    QString nick() const override { return settings_.nick; }
    QString region() const override { return region_; }
    /// One server is one region.
    QStringList enabledRegions() const override {
        // The region arrives with the relay's welcome, so the list is empty until then and has one
        // entry afterwards.
        return region_.isEmpty() ? QStringList() : QStringList{region_};
    }
    qint64 playersOutsideRooms() const override { return playersOutsideRooms_; }
    qint64 playersInRooms() const override { return playersInRooms_; }

    bool createRoom(const QString& name, const RoomOptions& options) override;
    bool joinRoom(const QString& name) override;
    bool joinOrCreateRoom(const QString& name, const RoomOptions& options) override;
    bool joinRandomRoom(int gameType) override;
    bool rejoinRoom(const QString& name) override;

    // Points into `room_` itself. A new join overwrites what it points to, and leaving or losing
    // the link ends it, so fetch it again after a notice and do not store it.
    const RoomView* room() const override { return room_ ? &*room_ : nullptr; }
    void leaveRoom() override;
    void raiseEvent(int code, const QString& payload, Receivers receivers) override;
    void raiseEvent(int code, const QByteArray& payload, Receivers receivers) override;
    void setRoomProperties(const Json& changed) override;
    void setRoomProperties(const Json& changed, const QByteArray& written) override;
    void setOwnProperties(const Json& changed) override;
    void storeLocalPlayer(RoomPlayer player) override;

    void setOpen(bool isOpen) override;
    void setVisible(bool isVisible) override;
    void setMaxPlayers(int maxPlayers) override;
    void setMaster(int actorNumber) override;
    void kick(int actorNumber) override;

private:
    bool askForRoom(const char* verb, const Json& request);
    void sendInRoom(const char* verb, const QByteArray& rest);
    void changeRoomAsMaster(const Json& change);

    // Notices: relay_room_client_notices.cpp
    void receive(const QByteArray& frame);
    // Takes the reader by value, with the verb already read from it.
    void receiveInRoom(std::string_view verb, relay::FrameReader reader);
    void receiveAboutActor(std::string_view verb, int actorNumber);
    void takeCounts(relay::FrameReader& reader);
    void takeRoom(const Json& snapshot);
    void takeRoomChange(const Json& change);
    void takeEvent(relay::FrameReader reader);
    void takeEnd(const QString& cause);
    /// Null when there is none, or when a local player hides it.
    RoomPlayer* realPlayer(int actorNumber);

    World& world_;
    RoomListener* listener_ = nullptr;
    RoomClientSettings settings_;
    std::unique_ptr<RelayLink> link_;
    std::unique_ptr<RelayLink> endedLink_; ///< It may still be saying goodbye.
    bool isConnected_ = false;
    // Chooses whether a refusal is reported as a failed creation or a failed join.
    bool isCreating_ = false;
    QString region_;
    qint64 playersOutsideRooms_ = 0;
    qint64 playersInRooms_ = 0;
    // Empty outside a room. A join fills it afresh; leaving, or the end of the link, clears it.
    std::optional<RoomView> room_;

    /// How far the client had come in its room when the link broke.
    struct Bookmark {
        // Both fields are replaced at each join. Leaving the room does not clear them.
        QString room;
        quint64 seen = 0;
    } bookmark_;
};
