#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

/// A key of the language tables. The constants are generated: include "texts/<file>.hpp" and use `textkey::`.
struct TextKey {
    const char* name;
};

/// The language table in use. QML reads it through `Texts`, by way of `LocalisationInQml`.
class Localisation : public QObject {
    Q_OBJECT

public:
    static inline const QString english = QStringLiteral("English");
    static inline const QString hindi = QStringLiteral("Hindi");

    explicit Localisation(const QString& language);

    QString language() const { return language_; }
    void setLanguage(const QString& language);

    Q_INVOKABLE bool has(const QString& key) const { return table_.contains(key); }
    /// The table's text. A missing key is reported and stands in for its text.
    Q_INVOKABLE QString lookUp(const QString& key);
    /// The text as it is shown: Hindi goes without colons and nuktas.
    Q_INVOKABLE QString forDisplay(QString text) const;

signals:
    void languageChanged();
    void keyMissed(const QString& key);

private:
    QString language_;
    QHash<QString, QString> table_;
};

/// What QML calls `Localisation`: the table of the `World` whose scenes the engine makes. An engine can serve
/// one `World` after another, and its singletons outlive each.
class LocalisationInQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Localisation)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    static LocalisationInQml* create(QQmlEngine* engine, QJSEngine*);
    /// Serves `texts` from now on, if the engine has made this singleton yet.
    static void follow(QQmlEngine& engine, Localisation& texts);

    QString language() const { return texts_->language(); }
    Q_INVOKABLE bool has(const QString& key) const { return texts_->has(key); }
    Q_INVOKABLE QString lookUp(const QString& key) { return texts_->lookUp(key); }
    Q_INVOKABLE QString forDisplay(const QString& text) const { return texts_->forDisplay(text); }

signals:
    void languageChanged();

private:
    // Private, or Qt would construct it without `create`.
    LocalisationInQml() = default;
    void follow(Localisation& texts);

    QPointer<Localisation> texts_;
    QMetaObject::Connection languageChanges_;
};

/// The text in the current `World`'s language.
QString localised(TextKey key);
