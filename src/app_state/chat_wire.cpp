/*
 * Writes chat and gift lines as marked strings and parses them back, giving nothing for a
 * malformed one.
 */
#include "app_state/chat_wire.hpp"

#include "engine/parse.hpp"

std::optional<ChatLine> ChatLine::parse(const QString& message) {
    const QStringList parts = message.split(wire::chatMarker);
    // A second marker makes three parts, so such a line is rejected; a text over 200 characters is
    // cut, not refused.
    const auto target = parts.size() == 2 ? parseInt(parts[1]) : std::nullopt;
    return target ? std::optional(ChatLine{parts[0].left(maxLength), *target}) : std::nullopt;
}

QString ChatLine::write() const {
    return text + wire::chatMarker + QString::number(target);
}

std::optional<GiftLine> GiftLine::parse(const QString& message) {
    const QStringList fields = message.split('_');
    // The marker itself ends in the first underscore, so a name holding another one makes five
    // fields and is refused.
    if (!message.startsWith(wire::giftMarker) || fields.size() != 4)
        return std::nullopt;
    const auto sender = parseInt(fields[2]);
    const auto receiver = parseInt(fields[3]);
    return sender && receiver ? std::optional(GiftLine{fields[1], *sender, *receiver}) : std::nullopt;
}

QString GiftLine::write() const {
    return wire::giftMarker + name + QString("_%1_%2").arg(sender).arg(receiver);
}

QString withoutMarkers(QString text) {
    // Taking one out may join the halves of another.
    for (qsizetype length = -1; std::exchange(length, text.size()) != text.size();)
        text.remove(wire::chatMarker).remove(wire::giftMarker).remove(wire::livesRequestMarker);
    return text;
}
