#pragma once

#include "engine/json.hpp"

namespace VXPlugins {

/// The services' test of an acknowledgement: "status" and "ok" anywhere in the text. Since "bad token" has an
/// "ok" in it too, a JSON object's own "status" must agree.
inline bool isAcceptingAnswer(const QString& text) {
    const Json json = parseJson(text).value_or(Json());
    return text.contains("status") && text.contains("ok") &&
           (!json.is_object() || asText(member(json, "status")).value_or("").toLower() == "ok");
}

} // namespace VXPlugins
