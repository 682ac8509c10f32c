#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXPlugins {

class PluginsManager {
public:
    /// Null for an unknown name, and until the boot step has the variables.
    static QString GetVariableValue(const QString& variableName);
    /// A CDN file: the downloaded copy, else the shipped one, else null.
    static QString GetFileData(const QString& fileName, bool isLocalFileEncrypted = false);
};

} // namespace VXPlugins
