/*
 * Gives handlers the parts of a request, checks the members of its JSON body and builds answers. A
 * `Body` is parsed once, and its getters throw a `Refusal` with status 400 for a member of the
 * wrong kind.
 */
#include "server/http/message.hpp"

#include "shared/rest_words.hpp"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

Refusal badMember(std::string_view key) {
    return {400, "Missing or invalid " + std::string(key)};
}

} // namespace

// "/a?b=1" gives "/a"; without a "?" the whole target is taken. The view points into `target` and
// must not outlive it.
std::string_view Request::path() const {
    return std::string_view(target).substr(0, target.find('?'));
}

std::string_view Request::header(std::string_view name) const {
    // The parameter is unsigned because `std::tolower` is undefined for negative values, which a
    // plain char may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : headers)
        if (std::ranges::equal(key, name, {}, lower, lower))
            return value;
    return {};
}

std::string Request::origin() const {
    return (header("X-Forwarded-Proto") == "https" ? "https://" : "http://") + std::string(header("Host"));
}

Response Response::json(const Json& json, int status) {
    return {status, {{"Content-Type", "application/json"}}, toText(json)};
}

Response Response::of(std::string contentType, std::string body) {
    return {200, {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

Response Response::failure(int status, std::string_view message) {
    return json({{rest::key::status, false}, {rest::key::message, message}}, status);
}

Body::Body(const Request& request) {
    auto json = parseObject(request.body);
    if (!json)
        throw Refusal(400, "The body is not a JSON object");
    json_ = std::move(*json);
}

// The size is counted in bytes and the limit is included: by default 512 pass and 513 are refused.
std::string Body::text(std::string_view key, std::size_t maxSize) const {
    const Json& value = member(json_, key);
    if (value.is_null())
        return {};
    if (!value.is_string() || value.get_ref<const std::string&>().size() > maxSize)
        throw badMember(key);
    return value;
}

std::string Body::requiredText(std::string_view key, std::size_t maxSize) const {
    std::string value = text(key, maxSize);
    if (value.empty())
        throw badMember(key);
    return value;
}

int Body::integer(std::string_view key) const {
    const auto value = asInt(member(json_, key));
    // Tests for presence, not value, so zero is accepted.
    if (!value)
        throw badMember(key);
    return *value;
}

// Unlike `text`, this refuses an absent member, as null is not an object.
Body Body::object(std::string_view key) const {
    Body inner;
    inner.json_ = member(json_, key);
    if (!inner.json_.is_object())
        throw badMember(key);
    return inner;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must parse: "%41" becomes "A", while "%4g" and a final "%" stay. The output
        // is not decoded again, so "%2541" gives "%41".
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr == &text[1] + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

} // namespace server
