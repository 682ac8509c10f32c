#pragma once

#include "server/http/message.hpp"
#include "shared/rest_words.hpp"

namespace server {

inline const std::string restRoot = rest::root;

/// `{"status": true}` followed by the members.
inline Response success(const Json& members = Json::object()) {
    Json answer{{rest::key::status, true}};
    answer.update(members);
    return Response::json(answer);
}

/// A request that was in order and is not granted. Clients read its phrase only under a status of 200.
inline Refusal declined(const std::string& phrase) {
    return {200, phrase};
}

inline Refusal noUserFound() {
    return declined(rest::phrase::noUserFound);
}

} // namespace server
