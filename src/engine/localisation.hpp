#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>

/// A key of the language tables. The constants are generated: include "texts/<file>.hpp" and use `textkey::`.
struct TextKey {
    const char* name;
};

/// The language table in use. QML reads it through `Texts`.
class Localisation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    static inline const QString english = QStringLiteral("English");
    static inline const QString hindi = QStringLiteral("Hindi");

    explicit Localisation(const QString& language);
    static Localisation* create(QQmlEngine* engine, QJSEngine*);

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

/// The text in the current `World`'s language.
QString localised(TextKey key);
