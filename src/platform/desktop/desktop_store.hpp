#pragma once

#include "engine/json.hpp"
#include "engine/world.hpp"

/// What a phone's system would remember for the app: its id, permissions, notifications and shortcuts.
class DesktopStore {
public:
    static Preferences& values() { return World::current().local<DesktopStore>().values_; }

    /// An empty object when nothing usable is stored.
    static Json object(const QString& key) {
        const Json stored = parseJson(values().getString(key)).value_or(Json());
        return stored.is_object() ? stored : Json::object();
    }
    static void setObject(const QString& key, const Json& object) {
        values().setString(key, writeJson(object));
    }

private:
    Preferences values_{World::current().options().dataFolder + "/system.json", [this] { values_.save(); }};
};
