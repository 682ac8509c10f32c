#pragma once

#include "vxplugins/core/util/util.hpp"

namespace VXPlugins {

/// The player's country in capitals, as the country service last named it; null until it has.
class VXCountryUtil {
public:
    static void Initialize() { GetCountry(); }
    /// Starts a lookup when the stored name is missing or a day old.
    static QString GetCountry();
    static QString GetCountryCode();

    static qint64 GetMilliSeconds(const QDateTime& time) { return Utilities::Util::GetMilliSeconds(time); }
    static QString GetValueFromDictonary(const Json& map, std::string_view key) {
        return Utilities::Util::GetValueFromDictonary(map, key);
    }
};

} // namespace VXPlugins
