/*
 * Offers the framework's preferences as static calls, with typed access forwarded inline to the
 * store that Load returns.
 */
#pragma once

#include "vxplugins/core/storage/typed_store.hpp"

namespace VXPlugins::Utilities {

/// The framework's own store, "VXPlayerPref.bin", apart from the game's preferences. Getters and setters open
/// it; until then it has no keys and nothing to delete.
class VXPlayerPref {
public:
    // Calling it again changes nothing, since Load returns the store that is already open.
    static void CreateInstance() { Load(); }
    static TypedStore& Load();
    static void Save();

    // Does not open the store, so it gives false before first use even for a key that is in the
    // file.
    static bool HasKey(const QString& key);
    static QString GetString(const QString& key, const QString& defValue = {}) {
        return Load().GetString(key, defValue);
    }
    static int GetInt(const QString& key, int defValue = 0) { return Load().GetInt(key, defValue); }
    static bool GetBool(const QString& key, bool defValue = false) { return Load().GetBool(key, defValue); }
    static float GetFloat(const QString& key, float defValue = 0) { return Load().GetFloat(key, defValue); }
    // Finds what SetLong stored; a value from SetInt has another type and gives the default.
    static qint64 GetLong(const QString& key, qint64 defValue = 0) { return Load().GetLong(key, defValue); }

    // Each setter writes the whole file through PutValue. An empty key stores nothing, but the
    // call still opens the store.
    static void SetString(const QString& key, const QString& value) { Load().PutValue(key, value); }
    static void SetInt(const QString& key, int value) { Load().PutValue(key, value); }
    static void SetBool(const QString& key, bool value) { Load().PutValue(key, value); }
    static void SetFloat(const QString& key, float value) { Load().PutValue(key, value); }
    static void SetLong(const QString& key, qint64 value) { Load().PutValue(key, value); }

    static void DeleteKey(const QString& key);
    static void DeleteAll();
    static void DeleteAllKeyIfContains(const QString& text);
    static void CopyPrefDataFromOldLocarionIfExist();
};

} // namespace VXPlugins::Utilities
