#include "engine/localisation.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/world.hpp"

Localisation::Localisation(const QString& language) {
    setLanguage(language);
}

Localisation* Localisation::create(QQmlEngine* engine, QJSEngine*) {
    Localisation* texts = &World::of(engine).texts();
    QQmlEngine::setObjectOwnership(texts, QQmlEngine::CppOwnership);
    return texts;
}

void Localisation::setLanguage(const QString& language) {
    if (language == language_)
        return;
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
