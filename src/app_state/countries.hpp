#pragma once

#include <QStringList>

/// Stored and sent while the player has chosen none. It has a flag of its own.
inline constexpr auto noCountry = "Select Your Country";

QString storedCountry();
/// `noCountry`, then every country in alphabetical order.
QStringList allCountries();
/// The sprite path of a country's flag; empty when there is no flag of that name.
QString flagOf(const QString& country);
