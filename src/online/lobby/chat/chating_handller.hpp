#pragma once

#include "app_state/chat_wire.hpp"
#include "app_state/match_records.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"

class PlayersGroup;

/// The chat and the gifts of an online match. There is a room for everyone and, from three players on, a
/// private one for each opponent.
class ChatingHandller : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/seats/players_group.hpp")
    /// Each has a `name`, an `isOpen` and a `hasNews`.
    Q_PROPERTY(QVariantList rooms READ rooms NOTIFY roomsChanged)
    Q_PROPERTY(int currentChatRoom MEMBER currentChatRoom NOTIFY roomsChanged)
    Q_PROPERTY(bool hasNews READ hasNews NOTIFY roomsChanged)
    /// The bubbles of the room that shows. Each has a `text`, a `colour`, a `photo` and an `isOwn`.
    Q_PROPERTY(QVariantList history READ history NOTIFY historyChanged)
    /// Each has a `name` and a `price`.
    Q_PROPERTY(QVariantList gifts READ gifts CONSTANT)
    SCENE_REF(QQuickItem, chatingBox)
    /// Made as the panel first shows, and null until then.
    SCENE_OPTIONAL(QQuickItem, inputField)
    SCENE_REF(QQuickItem, giftPanel)
    SCENE_REF(QQuickItem, giftContainer)
    SCENE_REF(QQmlComponent, giftTemplate)

public:
    /// Null outside the online board.
    static ChatingHandller* instane() { return World::current().find<ChatingHandller>(); }

    // Chat: chating_handller.cpp

    void showPanel();
    Q_INVOKABLE void hidePanel();
    Q_INVOKABLE void setChatRoom(int room);
    /// Closes the rooms of those who have left or finished. Their history stays.
    void UpdateChatRoom();
    Q_INVOKABLE void sendTemplateMessage(const QString& text);
    Q_INVOKABLE void sendInputFieldData();
    Q_INVOKABLE void RemoveBadWordsOne();
    void receiveMessage(const ChatLine& line, const PlayerDetails& sender);

    bool isShowingChattingPanel = false;

    // Gifts: chating_handller_gifts.cpp

    Q_INVOKABLE void showGiftPanel(bool isShow);
    Q_INVOKABLE void handleGifts(PlayersGroup* receiver);
    Q_INVOKABLE void OnClickGift(int index);
    /// `from` is the sender as the transport vouches for it; a gift that names another is dropped.
    void showGift(const QString& giftMessage, int from);

    bool isShowingGiftPanel = false;

signals:
    void roomsChanged();
    void historyChanged();

private:
    struct Room {
        int target;
        QString name;
        bool isOpen = true;
        bool hasNews = false;
        QVariantList bubbles;
    };

    void onStart() override;
    void onKey(Qt::Key key) override;

    QVariantList rooms() const;
    bool hasNews() const { return std::ranges::any_of(rooms_, &Room::hasNews); }
    QVariantList history() const;
    static QVariantList gifts();
    void sendMessage(const QString& messageText);
    void addBubble(int room, const QString& text, const PlayerDetails& author);
    void slide(QQuickItem* panel, bool isIn, Seconds duration);
    void playSound(const char* clip);
    Task fly(QQuickItem* gift, QPointF target);

    std::vector<Room> rooms_;
    int currentChatRoom = 0;
    std::optional<int> currentGiftTarget;
    AudioSource sound_;
};
