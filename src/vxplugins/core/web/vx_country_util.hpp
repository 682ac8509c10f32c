#pragma once

#include <QString>

namespace VXPlugins {

/// The player's country in capitals, as the country service last named it; null until it has.
class VXCountryUtil {
public:
    static void Initialize() { GetCountry(); }
    /// Starts a lookup when the stored name is missing or a day old.
    static QString GetCountry();
    static QString GetCountryCode();
};

} // namespace VXPlugins
