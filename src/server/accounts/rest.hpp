#pragma once

#include "server/http/message.hpp"

namespace server {

inline const std::string restRoot = "/zuduru/";

/// `{"status": true}` followed by the members.
inline Response success(const Json& members = Json::object()) {
    Json answer{{"status", true}};
    answer.update(members);
    return Response::json(answer);
}

/// A request that was in order and is not granted. Clients read its phrase only under a status of 200.
inline Refusal declined(const std::string& phrase) {
    return {200, phrase};
}

inline Refusal noUserFound() {
    return declined("No user found");
}

} // namespace server
