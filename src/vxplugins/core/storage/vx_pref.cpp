/*
 * Loads a JSON object into the shared dictionary at construction and writes the whole dictionary
 * back as one object on Save.
 */
#include "vxplugins/core/storage/vx_pref.hpp"

#include "engine/files.hpp"
#include "vxplugins/core/util/json_helper.hpp"

namespace VXPlugins::Utilities {

VXPref::VXPref(QString filePath) : TypedStore("VXPref"), prefPath(std::move(filePath)) {
    VXPluginsLogs::Log("Creating new VXPref Object for path: " + prefPath);
    const auto stored = JsonHelper::DeserializeObjectFromFile<Json>(prefPath);
    if (!stored || !stored->is_object()) {
        VXPluginsLogs::Log("No Data found for Pref Path: " + prefPath);
        // Done before any Save can write to the same path, for a file that does not hold a JSON
        // object.
        setAside(prefPath);
        return;
    }
    for (const auto& [key, value] : stored->items())
        prefDict[QString::fromStdString(key)] = storedValueOf(value);
}

float VXPref::GetFloat(const QString& key, float defValue) const {
    // A float set in this run is still a float, but after a reload it is a double. Narrowing that
    // double gives back the float it was widened from.
    if (HasKey(key) && std::holds_alternative<double>(prefDict.at(key)))
        return static_cast<float>(std::get<double>(prefDict.at(key)));
    return TypedStore::GetFloat(key, defValue);
}

void VXPref::Save() const {
    Json object = Json::object();
    for (const auto& [key, value] : prefDict)
        object[key.toStdString()] = jsonOf(value);
    JsonHelper::SerializeObjectToFile(object, prefPath);
}

} // namespace VXPlugins::Utilities
