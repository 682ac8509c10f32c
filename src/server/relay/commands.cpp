/*
 * Decodes one frame from a client into one of the command structs. `decode` takes the verb off the
 * front, `readCommand` chooses the reader for it, and `Members` hands out the checked members of
 * the JSON that follows. A failed check throws `Rubbish`, which `decode` turns into an empty
 * result, so a caller gets a complete command or none.
 */
#include "server/relay/commands.hpp"

#include "shared/relay_words.hpp"

namespace server::command {
namespace {

namespace ask = relay::ask;
namespace key = relay::key;

constexpr int maxSeats = 16;
constexpr std::size_t maxLabelSize = 256;
// Both times are compared as counts of `Uptime`, so the numbers in a frame are in that type's own
// unit.
constexpr Uptime maxPlayerTtl = 5min;
constexpr Uptime maxEmptyRoomTtl = 1min;

// Carries no message and is caught only in `decode`. It is no `std::exception`, so a handler for
// those would not see it.
struct Rubbish {};

void demand(bool holds) {
    if (!holds)
        throw Rubbish();
}

template <class T>
T demanded(std::optional<T> value) {
    if (!value)
        throw Rubbish();
    return std::move(*value);
}

/// The members of a frame's JSON object.
class Members {
public:
    explicit Members(std::string_view text) : json_(demanded(parseObject(text))) {}

    bool has(const char* name) const { return json_.contains(name); }

    std::string text(const char* name, std::size_t maxSize = relay::maxFrameSize) const {
        // A missing member reads as JSON null and so fails the type test like any wrong type. An
        // empty string passes, which `Create` relies on for its name.
        const Json& value = member(json_, name);
        demand(value.is_string() && value.get_ref<const std::string&>().size() <= maxSize);
        return value;
    }

    std::int64_t number(const char* name, std::int64_t least, std::int64_t most) const {
        const Json& value = member(json_, name);
        // The range is checked in 64 bits, so that callers can cast the result to `int` without
        // loss.
        demand(value.is_number_integer() && value.get<std::int64_t>() >= least &&
               value.get<std::int64_t>() <= most);
        return value;
    }

    std::optional<bool> flag(const char* name) const {
        // `has` must be asked before each `[]`, because the library does not allow a constant
        // object to be indexed by a key that it lacks. A missing flag stays distinct from false:
        // `readCreate` takes it as true, `readSetRoom` passes it on as no value.
        demand(!has(name) || json_[name].is_boolean());
        return has(name) ? std::optional(json_[name].get<bool>()) : std::nullopt;
    }

    int seats() const { return static_cast<int>(number(key::maxPlayers, 1, maxSeats)); }

    Json properties() const {
        demand(!has(key::properties) || json_[key::properties].is_object());
        return json_.value(key::properties, Json::object());
    }

private:
    Json json_;
};

Raise readRaise(relay::FrameReader reader, bool isForMaster) {
    // Each call moves the reader on, and the order holds because a braced list is evaluated from
    // left to right; ordinary function arguments would not promise that. The type of the second
    // number bounds the code to 0 to 255.
    return {isForMaster, demanded(reader.number<std::uint64_t>()), demanded(reader.number<std::uint8_t>()),
            reader.rest()};
}

Hello readHello(const Members& members) {
    const auto label = [&](const char* name) { return members.text(name, maxLabelSize); };
    return {label(key::app),  label(key::version), label(key::region),
            label(key::nick), label(key::token),   members.properties()};
}

Create readCreate(const Members& members, bool mayJoin) {
    // Only the visibility and the properties may be left out. The name, the seats and both times
    // are demanded, and a frame without one of them is refused.
    return {members.text(key::name),
            {members.seats(), members.flag(key::visible).value_or(true),
             Uptime(members.number(key::playerTtl, 0, maxPlayerTtl.count())),
             Uptime(members.number(key::emptyRoomTtl, 0, maxEmptyRoomTtl.count())), members.properties()},
            mayJoin};
}

Rejoin readRejoin(const Members& members) {
    Rejoin rejoin{members.text(key::name)};
    // Without the member, `seen` stays empty, which the receiver can tell from a `seen` of 0.
    if (members.has(key::seen))
        rejoin.seen = members.number(key::seen, 0, INT64_MAX);
    return rejoin;
}

SetRoom readSetRoom(const Members& members) {
    SetRoom change{members.properties(), members.flag(key::open), members.flag(key::visible)};
    // A change without seats leaves `maxPlayers` empty instead of failing in `seats`, which
    // demands the member.
    if (members.has(key::maxPlayers))
        change.maxPlayers = members.seats();
    return change;
}

Any readCommand(std::string_view verb, relay::FrameReader reader) {
    if (verb == ask::toAll || verb == ask::toMaster)
        return readRaise(reader, verb == ask::toMaster);
    if (verb == ask::ping)
        return Ping{demanded(reader.number<std::uint64_t>())};
    if (verb == ask::setRoom)
        return readSetRoom(Members(reader.rest()));
    if (verb == ask::setPlayer)
        return SetPlayer{demanded(parseObject(reader.rest()))};
    if (verb == ask::hello)
        return readHello(Members(reader.rest()));
    if (verb == ask::create || verb == ask::joinOrCreate)
        return readCreate(Members(reader.rest()), verb == ask::joinOrCreate);
    if (verb == ask::join)
        return Join{Members(reader.rest()).text(key::name)};
    if (verb == ask::joinRandom)
        return JoinRandom{
            static_cast<int>(Members(reader.rest()).number(key::gameType, INT32_MIN, INT32_MAX))};
    if (verb == ask::rejoin)
        return readRejoin(Members(reader.rest()));
    if (verb == ask::setMaster)
        return SetMaster{demanded(reader.number<int>())};
    if (verb == ask::kick)
        return Kick{demanded(reader.number<int>())};
    if (verb == ask::leave)
        return Leave{};
    // `bye` is the last verb known, so any other word ends here as rubbish.
    demand(verb == ask::bye);
    return Bye{};
}

} // namespace

std::optional<Any> decode(std::string_view frame) try {
    demand(frame.size() <= relay::maxFrameSize);
    relay::FrameReader reader(frame);
    // The verb is read in a statement of its own, because `readCommand` takes the reader by value:
    // the copy must be made after the verb is off it, and the order of arguments within one call
    // is not fixed.
    const std::string_view verb = reader.word();
    return readCommand(verb, reader);
} catch (const Rubbish&) {
    return std::nullopt;
}

} // namespace server::command
