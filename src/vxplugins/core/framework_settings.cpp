#include "vxplugins/core/framework_settings.hpp"

#include "engine/world.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins {

const FrameworkSettings& settings() {
    World& world = World::current();
    if (const auto* known = world.service<FrameworkSettings>())
        return *known;
    auto& read = world.local<FrameworkSettings>();
    for (const char* name : {"vx_keys.json", "vx_settings.json"})
        if (const auto json = parseJson(readConfigText(configFolder + name));
            !json || !records::read(*json, read))
            VXPluginsLogs::LogImportant(QString(name) + " is missing or malformed");
    return read;
}

QString readConfigText(const QString& path) {
    return Utilities::Util::ReadFileFromResourceFolder(path).replace("{server}",
                                                                     World::current().options().serverUrl);
}

} // namespace VXPlugins
