/*
 * Tells a missing file, which leaves nothing to set aside, from one whose content is unusable.
 */
#include "engine/stored_json.hpp"

#include "engine/files.hpp"

Json readStoredJson(const QString& path, Json::value_t kind) {
    const auto content = readFile(path);
    if (auto json = parseJson(content.value_or(QByteArray())); json && json->type() == kind)
        return std::move(*json);
    if (content)
        setAside(path);
    return Json(kind);
}
