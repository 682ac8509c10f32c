/*
 * Keeps one language's texts in a hash filled from a shipped JSON file and answers look-ups from
 * it. C++ asks through `localised`; QML asks through one singleton per engine, which forwards to
 * the table it follows and passes on its `languageChanged`.
 */
#include "engine/localisation.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/world.hpp"

Localisation::Localisation(const QString& language) {
    setLanguage(language);
}

LocalisationInQml* LocalisationInQml::create(QQmlEngine* engine, QJSEngine*) {
    // Owned by the engine, where `follow` finds it.
    auto* singleton = new LocalisationInQml();
    QQmlEngine::setObjectOwnership(singleton, QQmlEngine::CppOwnership);
    singleton->setParent(engine);
    singleton->follow(World::of(engine).texts());
    return singleton;
}

void LocalisationInQml::follow(QQmlEngine& engine, Localisation& texts) {
    // `create` makes the singleton a direct child of the engine. Before that there is nothing to
    // redirect, and `create` picks up the engine's `World` itself.
    if (auto* singleton = engine.findChild<LocalisationInQml*>(QString(), Qt::FindDirectChildrenOnly))
        singleton->follow(texts);
}

void LocalisationInQml::follow(Localisation& texts) {
    disconnect(languageChanges_);
    texts_ = &texts;
    languageChanges_ =
        connect(&texts, &Localisation::languageChanged, this, &LocalisationInQml::languageChanged);
    emit languageChanged();
}

void Localisation::setLanguage(const QString& language) {
    if (language == language_)
        return;
    // Read before the old table is cleared: a missing or malformed file throws here, with the
    // current language and its texts still in place.
    const Json file = shippedJson("texts/" + language + ".json");
    table_.clear();
    for (const auto& [key, entry] : member(file, "resultObject").items())
        table_.insert(QString::fromStdString(key), entry.at(0).get<QString>());
    language_ = language;
    emit languageChanged();
}

QString Localisation::lookUp(const QString& key) {
    if (!has(key))
        emit keyMissed(key);
    return table_.value(key, key);
}

QString Localisation::forDisplay(QString text) const {
    constexpr QChar nukta(0x093C);
    return language_ == hindi ? text.remove(':').remove(nukta) : text;
}

QString localised(TextKey key) {
    return World::current().texts().lookUp(key.name);
}
