#pragma once

#include "engine/json.hpp"
#include "engine/net/network.hpp"
#include "shared/rest_words.hpp"

/// An answer of the game server, parsed once.
struct ServerAnswer {
    ServerAnswer() = default;
    explicit ServerAnswer(const HttpResponse& response)
        : body(response.body), json(parseJson(response.body).value_or(Json())),
          hasHttpError(response.failed()) {}

    const Json& operator[](std::string_view key) const { return member(json, key); }

    /// Only the JSON boolean is success: neither 1 nor "true" is.
    bool isSuccess() const { return !hasHttpError && (*this)[rest::key::status] == true; }
    /// Whether the server refused with this phrase. In a success it can only be somebody's name.
    bool refusesWith(const char* phrase) const {
        return (*this)[rest::key::status] != true && body.contains(phrase);
    }
    bool findsNoUser() const { return refusesWith(rest::phrase::noUserFound); }
    /// The server refuses every request of a blocked account, whatever proves it.
    bool findsBlocked() const { return refusesWith(rest::phrase::blocked); }

    const Json& user() const { return (*this)[rest::key::user]; }
    bool holdsAccount() const { return isSuccess() && user().size() >= 3; }

    QByteArray body;
    Json json; ///< Null when the body is not JSON.
    bool hasHttpError = true;
};
