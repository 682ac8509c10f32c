/*
 * Answers the requests under /liveops/ from the content folder, reading it again each time, so an
 * operator's edit shows in the next answer. JSON files pass through `readContentJson`, which turns
 * a broken one into a refusal of that request alone. The variables and the news leave encrypted
 * through `sealedAnswer`, while files, pictures and the country go out as they are. Versions are
 * computed from the content itself, so no one has to count them up.
 */
#include "server/content/live_ops.hpp"

#include "shared/envelope.hpp"

#include <algorithm>
#include <charconv>
#include <set>

namespace server {
namespace {

const std::string liveOpsRoot = "/liveops/";
const std::string filesFolder = "files/";
const std::string picturesFolder = "pictures/";

/// A file that an operator has broken costs only the answers that need it.
[[noreturn]] void refuseContent(std::string_view fileName) {
    throw Refusal(500, std::string(fileName) + " is missing or malformed");
}

Json readContentJson(const ContentFolder& content, std::string_view fileName, Json::value_t kind) {
    // A missing file becomes an empty text, which does not parse, and a failed parse has a type of
    // its own. So the one comparison below catches a missing file, malformed JSON and the wrong
    // kind of value.
    const Json json = Json::parse(content.read(fileName).value_or(""), nullptr, false);
    if (json.type() != kind)
        refuseContent(fileName);
    return json;
}

// A member that is absent or no string reads as empty, so callers cannot tell these from an empty
// text.
std::string textMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// File names from the disk may hold bytes that are not UTF-8. Replacing them keeps `dump` from
// throwing, as it would by default.
std::string compactText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Response sealedAnswer(const ContentFolder& content, std::string_view plain) {
    constexpr std::string_view fileName = "keys.json";
    const Json keys = readContentJson(content, fileName, Json::value_t::object);
    // If no cipher comes back, the blame goes to keys.json, and the request is refused as for a
    // malformed file.
    const auto cipher = envelope::encrypt(plain, {textMember(keys, "key"), textMember(keys, "iv")});
    if (!cipher)
        refuseContent(fileName);
    return Response::of("text/plain", envelope::toBase64(*cipher));
}

std::string encodedPath(std::string_view path) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    // Goes by unsigned bytes, so that the shift and the mask index the digits correctly: a space,
    // 0x20, becomes %20. Slashes stay, as they separate folders.
    for (const unsigned char c : path)
        if ((c < 0x80 && std::isalnum(c)) ||
            std::string_view("/-._").find(static_cast<char>(c)) != std::string::npos)
            encoded += static_cast<char>(c);
        else
            encoded += {'%', hexDigits[c >> 4], hexDigits[c & 15]};
    return encoded;
}

/// Follows the content. Clients keep it as a 32-bit float, and take 0 for none.
int versionOf(std::string_view text) {
    const std::string digest = envelope::md5Hex(text);
    int number = 0;
    // Six hex digits reach at most 16777215, and one more makes 16777216, or 2^24, up to which a
    // 32-bit float holds every whole number exactly. The added one keeps the result from being 0:
    // digits 0000ff give 256.
    std::from_chars(digest.data(), digest.data() + 6, number, 16);
    return number + 1;
}

// The addresses in an answer are relative to its own, so they hold behind a proxy's path prefix, and when the
// game's built-in server has another port in the next run.

Response answerVariables(const ContentFolder& content) {
    const Json variables = readContentJson(content, "variables.json", Json::value_t::object);
    // Collects all that the version depends on: the variables, then each file's name and digest. A
    // changed, added or renamed file thus gives a new version, even when the variables stay the
    // same.
    std::string versioned = compactText(variables);
    Json files = Json::array();
    for (const std::string& name : content.list(filesFolder)) {
        const std::string md5 = envelope::md5Hex(content.read(filesFolder + name).value_or(""));
        versioned += name + md5;
        files.push_back({{"name", name},
                         {"cdnUrl", filesFolder + encodedPath(name)},
                         {"md5", md5},
                         {"isEncrypted", "no"},
                         {"isCompressed", "no"},
                         {"isRequiredOnLaunch", "1"}});
    }
    return sealedAnswer(content, compactText({{"status", "ok"},
                                              {"gameVariableVersion", versionOf(versioned)},
                                              {"cohortId", 0},
                                              {"gameVariables", variables},
                                              {"files", files}}));
}

Response answerFile(const ContentFolder& content, const Request& request) {
    // Undoes `encodedPath` and keeps the folder in the path: /liveops/files/a%20b.png is read as
    // files/a b.png.
    const std::string path = percentDecoded(request.path().substr(liveOpsRoot.size()));
    auto bytes = content.read(path);
    if (!bytes)
        throw Refusal(404, "No such file");
    // Taken before the bytes are moved into the response, after which there would be nothing left
    // to digest.
    const std::string eTag = '"' + envelope::md5Hex(*bytes) + '"';
    Response response =
        Response::of(path.ends_with(".png") ? "image/png" : "application/octet-stream", std::move(*bytes));
    response.headers.emplace_back("ETag", eTag);
    return response;
}

Response answerCountry(const ContentFolder& content) {
    const Json country = readContentJson(content, "country.json", Json::value_t::object);
    Response response = Response::json(country);
    for (const char* name : {"country_code", "country_name"}) {
        std::string value = textMember(country, name);
        // The values also travel as header lines, which a line break or another control character
        // would split or spoil.
        std::erase_if(value, [](unsigned char c) { return c < ' '; });
        response.headers.emplace_back(name, value);
    }
    return response;
}

// Works on its own copy of the record. The version comes last, when the picture addresses and the
// action are final, so that a new picture under an old name changes the feed's version too.
Json feedOnTheWire(const ContentFolder& content, Json feed) {
    // Clients cache a picture by its address for good. So the address follows the content.
    for (const char* key : {"urlThumbnail", "urlBanner", "urlPreview"})
        if (const std::string path = textMember(feed, key); path.starts_with(picturesFolder))
            feed[key] = encodedPath(path) + "?v=" + envelope::md5Hex(content.read(path).value_or(""));
    // The brackets add a null member when the feed has no action. An object is sent as JSON text
    // inside a string.
    if (Json& action = feed["callOfAction"]; action.is_object())
        action = compactText(action);
    feed["feedVersion"] = std::to_string(versionOf(compactText(feed)));
    return feed;
}

/// Only what differs from the feeds that the device reports.
Response answerNews(const ContentFolder& content, const Request& request) {
    constexpr std::string_view fileName = "news.json";
    Json onDevice = Body(request).object("newsFeedsOnDevice").json();
    Json changed = Json::array();
    for (const Json& record : readContentJson(content, fileName, Json::value_t::array)) {
        // `contains` is also false for a record that is not an object, so those are refused here
        // as well.
        if (!record.contains("feedId") || !record["feedId"].is_number_integer())
            refuseContent(fileName);
        const Json feed = feedOnTheWire(content, record);
        const std::string id = record["feedId"].dump();
        // A feed that the device lacks reads as an empty text, which no version equals, so new
        // feeds are sent along with changed ones.
        if (Json(textMember(onDevice, id.c_str())) != feed["feedVersion"])
            changed.push_back(feed);
        // Whatever is left after the loop is on the device but no longer in the news, and is
        // reported below as deleted.
        onDevice.erase(id);
    }
    Json deleted = Json::array();
    // An id that does not start with a number, or is too large for an int, is passed over.
    for (const auto& [id, version] : onDevice.items())
        if (int number = 0; std::from_chars(id.data(), id.data() + id.size(), number).ec == std::errc())
            deleted.push_back(number);
    return sealedAnswer(
        content,
        envelope::deflate(compactText(
            {{"isError", false}, {"status", "ok"}, {"newsFeeds", changed}, {"deletedNewsFeed", deleted}})));
}

} // namespace

void addLiveOpsRoutes(Router& router, const ContentFolder& content) {
    router.get(liveOpsRoot + "variables", [&](const Request&) { return answerVariables(content); });
    router.get(liveOpsRoot + "country", [&](const Request&) { return answerCountry(content); });
    router.post(liveOpsRoot + "news", [&](const Request& request) { return answerNews(content, request); });
    // The handlers outlive this loop, so they may use `content` but not `folder`, which is gone
    // when the loop ends.
    for (const std::string& folder : {filesFolder, picturesFolder})
        router.get(liveOpsRoot + folder + '*',
                   [&](const Request& request) { return answerFile(content, request); });
}

} // namespace server
