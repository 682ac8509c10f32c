/*
 * Makes guest names and masks names by whole words, so a listed word inside a longer one passes.
 */
#include "app_state/player_names.hpp"

#include "engine/world.hpp"

QString newGuestName() {
    return "Guest" + QString::number(World::current().random().range(10'000, 90'000));
}

QString withoutBadWords(const QString& name, const QStringList& badWords, const QString& mask) {
    const bool isBad = std::ranges::any_of(name.split(' ', Qt::SkipEmptyParts), [&](const QString& word) {
        // A list entry in mixed case matches nothing here.
        return badWords.contains(word.toUpper()) || badWords.contains(word.toLower());
    });
    return isBad ? mask : name;
}
