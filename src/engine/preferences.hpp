#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <variant>

/// Integers, floats and strings that persist across runs. A key read as another type gives the fallback.
class Preferences {
public:
    /// `changed` is told of every change, and is expected to call `save` soon.
    Preferences(QString path, std::function<void()> changed);

    int getInt(const QString& key, int fallback = 0) const;
    double getFloat(const QString& key, double fallback = 0) const;
    QString getString(const QString& key, const QString& fallback = {}) const;
    bool has(const QString& key) const { return values_.contains(key); }

    void setInt(const QString& key, int value) { set(key, value); }
    void setFloat(const QString& key, double value) { set(key, value); }
    void setString(const QString& key, const QString& value) { set(key, value); }
    void remove(const QString& key);
    void clear();

    /// Writes what has changed. The `World` does this by itself shortly after a change.
    bool save();

private:
    using Value = std::variant<int, double, QString>;

    template <class T>
    T get(const QString& key, const T& fallback) const;
    void set(const QString& key, Value value);
    void markChanged();
    bool load(const QByteArray& content);

    QString path_;
    std::function<void()> changed_;
    struct Stored {
        Value value;
        /// `"key":value` as the file has it; empty until a save writes it.
        QByteArray member;
    };

    std::map<QString, Stored> values_;
    bool isDirty_ = false;
};
