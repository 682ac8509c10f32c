#pragma once

#include "server/json.hpp"

#include <string>
#include <vector>

namespace server {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
    static constexpr std::size_t maxBodySize = 32 << 10;

    /// The target without its query, still percent-encoded.
    std::string_view path() const;
    /// The first header of that name, in any case; empty when there is none.
    std::string_view header(std::string_view name) const;
    /// The scheme, host and port that the client used, for addresses in answers.
    std::string origin() const;

    std::string method;
    std::string target;
    Headers headers;
    std::string body;
    /// The address that the request came from, as the host believes it. Empty for one from this process.
    std::string client;
};

struct Response {
    static Response json(const Json& json, int status = 200);
    static Response of(std::string contentType, std::string body);
    /// `{"status": false, "message": ...}`
    static Response failure(int status, std::string_view message);

    int status = 200;
    Headers headers;
    std::string body;
};

/// Thrown by a handler to answer with a failure.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message) : runtime_error(message), status(status) {}

    int status;
};

/// The members of a request's JSON body. Whatever is not as asked for is refused with 400.
class Body {
public:
    static constexpr std::size_t maxTextSize = 512;

    explicit Body(const Request& request);

    const Json& json() const { return json_; }
    /// Empty when the member is null or absent.
    std::string text(std::string_view key, std::size_t maxSize = maxTextSize) const;
    std::string requiredText(std::string_view key, std::size_t maxSize = maxTextSize) const;
    int integer(std::string_view key) const;
    Body object(std::string_view key) const;

private:
    Body() = default;

    Json json_;
};

/// Undoes percent-encoding; a stray "%" stands for itself.
std::string percentDecoded(std::string_view text);

} // namespace server
