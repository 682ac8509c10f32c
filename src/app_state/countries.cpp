/*
 * Gives the player's stored country, the list to choose from and the sprite path of a country's
 * flag.
 */
#include "app_state/countries.hpp"

#include "app_state/pref_keys.hpp"
#include "engine/files.hpp"
#include "engine/scene/sprites.hpp"
#include "engine/world.hpp"

QString storedCountry() {
    return prefs().getString(pref::countryName, noCountry);
}

QStringList allCountries() {
    const QString names = QString::fromUtf8(shippedAsset("data/countries.txt"));
    // Blank lines, such as one after a final newline, yield no entry.
    return QStringList{noCountry} + names.split('\n', Qt::SkipEmptyParts);
}

QString flagOf(const QString& country) {
    const QString flag = "CountryFlag/" + country;
    return World::current().sprites().exists(flag) ? flag : QString();
}
