#pragma once

#include <QString>

#include <optional>

/// Peers rely on their spelling.
namespace wire {
inline constexpr auto chatMarker = "CHAT-LUDO-SOVRAN_";
inline constexpr auto giftMarker = "GIFT-LUDO-SOVRAN_";
inline constexpr auto livesRequestMarker = "PLAYER-REQUEST-LUDO-SOVRAN_";
} // namespace wire

/// A chat line as it travels: the text, a marker, and who it is for.
struct ChatLine {
    static constexpr int everyone = -1;
    static constexpr int maxLength = 200;

    /// Nothing for a text without the marker or without an integer after it.
    static std::optional<ChatLine> parse(const QString& message);
    QString write() const;

    QString text;
    int target = everyone;
};

/// A gift as it travels: a marker, the picture's name, the sender and the receiver.
struct GiftLine {
    static std::optional<GiftLine> parse(const QString& message);
    QString write() const;

    QString name;
    int sender = 0;
    int receiver = 0;
};

/// Typed text without the markers by which receivers tell the kinds of messages apart.
QString withoutMarkers(QString text);
