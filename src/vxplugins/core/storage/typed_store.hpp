#pragma once

#include "vxplugins/core/storage/stored_value.hpp"

namespace VXPlugins::Utilities {

/// A dictionary that is written whole at every change. A getter gives `defValue` for an absent key, and logs
/// a value that does not convert.
class TypedStore {
public:
    virtual ~TypedStore() = default;

    const StoredDictionary& GetDictionary() const { return prefDict; }
    bool HasKey(const QString& key) const { return prefDict.contains(key); }

    QString GetString(const QString& key, const QString& defValue = {}) const;
    int GetInt(const QString& key, int defValue = 0) const;
    bool GetBool(const QString& key, bool defValue = false) const;
    /// These two take only a value of their own type.
    virtual float GetFloat(const QString& key, float defValue = 0) const;
    qint64 GetLong(const QString& key, qint64 defValue = 0) const;

    /// An empty key stores nothing.
    void PutValue(const QString& key, const StoredValue& value);
    void SetString(const QString& key, const QString& value) { PutValue(key, value); }
    void SetInt(const QString& key, int value) { PutValue(key, value); }
    void SetBool(const QString& key, bool value) { PutValue(key, value); }
    void SetFloat(const QString& key, float value) { PutValue(key, value); }
    void SetLong(const QString& key, qint64 value) { PutValue(key, value); }

    void DeleteKey(const QString& key);
    void DeleteKeyWithoutSave(const QString& key) { prefDict.erase(key); }
    void DeleteAll();
    void DeleteAllKeyIfContains(const QString& text);

    virtual void Save() const = 0;

protected:
    /// `name` stands for the store in the log.
    explicit TypedStore(QString name) : name_(std::move(name)) {}

    StoredDictionary prefDict;

private:
    template <class T>
    T get(const QString& key, const T& defValue, std::optional<T> (*convert)(const StoredValue&)) const;

    QString name_;
};

} // namespace VXPlugins::Utilities
