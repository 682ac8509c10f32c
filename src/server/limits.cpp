/*
 * Lays the operator's JSON over the built-in defaults by way of a table that ties each key to its
 * member and its least value. `read` fetches the file's text and `parse` checks each entry before
 * it stores it. The first entry that does not fit throws, so no half-applied set of limits ever
 * reaches a caller.
 */
#include "server/limits.hpp"

#include "server/json.hpp"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace server {
namespace {

// The pointer to member lets the one loop in `parse` check and set every limit. A limit without a
// row here cannot be set from the file: its key would be refused as unknown.
struct Field {
    std::string_view key;
    int Limits::*member;
    int least;
};

// One row a limit. A limit of 0 would lock everybody out, so each has a least value of its own.
constexpr std::array fields{
    Field{"roomsPerAccount", &Limits::roomsPerAccount, 1},
    Field{"livingRooms", &Limits::livingRooms, 1},
    Field{"tokensPerAccount", &Limits::tokensPerAccount, 1},
    Field{"proofsPerIdentity", &Limits::proofsPerIdentity, 1},
    Field{"roomsPerAddress", &Limits::roomsPerAddress, 1},
    Field{"roomsPer56", &Limits::roomsPer56, 1},
    Field{"roomsPer48", &Limits::roomsPer48, 1},
    Field{"livingRoomsPer48", &Limits::livingRoomsPer48, 1},
    Field{"newAccountsPerAddress", &Limits::newAccountsPerAddress, 1},
    Field{"newAccountsPer56", &Limits::newAccountsPer56, 1},
    Field{"newAccountsPer48", &Limits::newAccountsPer48, 1},
    Field{"connectionsPerAddress", &Limits::connectionsPerAddress, 1},
    Field{"requestsPerAddress", &Limits::requestsPerAddress, 1},
    Field{"descriptorReserve", &Limits::descriptorReserve, 16},
    Field{"passphraseTries", &Limits::passphraseTries, 1},
    Field{"passphraseTriesPerName", &Limits::passphraseTriesPerName, 1},
    Field{"passphraseWaitSeconds", &Limits::passphraseWaitSeconds, 1},
    Field{"relayBacklogBytes", &Limits::relayBacklogBytes, 1 << 20},
    Field{"accountBacklogBytes", &Limits::accountBacklogBytes, 64 << 10},
    Field{"addressBacklogBytes", &Limits::addressBacklogBytes, 64 << 10},
    Field{"visibleRoomsPerAccount", &Limits::visibleRoomsPerAccount, 1},
};

[[noreturn]] void refuse(std::string_view why) {
    throw std::runtime_error(std::string(Limits::fileName) + ": " + std::string(why));
}

} // namespace

Limits Limits::parse(std::string_view text) {
    const std::optional<Json> json = parseObject(text);
    if (!json)
        refuse("not a JSON object");
    Limits limits;
    for (const auto& [key, value] : json->items()) {
        const auto* field =
            std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.key == key; });
        if (field == fields.end())
            refuse("no such limit as \"" + key + "\"");
        // The comparison is made in 64 bits, before the value is narrowed: 3000000000 is refused
        // here, where a plain `get<int>` would have changed it silently.
        if (!value.is_number_integer() || value.get<std::int64_t>() < field->least ||
            value.get<std::int64_t>() > std::numeric_limits<int>::max())
            refuse("\"" + key + "\" must be a whole number from " + std::to_string(field->least) + " to " +
                   std::to_string(std::numeric_limits<int>::max()));
        limits.*field->member = value.get<int>();
    }
    return limits;
}

Limits Limits::read(const std::filesystem::path& dataFolder) {
    std::ifstream file(dataFolder / fileName, std::ios::binary);
    // Without a file that opens, the defaults stand. An empty file is another matter: it goes on
    // to `parse`, which refuses it as no JSON object.
    if (!file)
        return {};
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

} // namespace server
