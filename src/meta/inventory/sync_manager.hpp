/*
 * Moves records between JSON text and typed objects for any type with the two conversion
 * functions. Both reads share one parser and differ only in where the text comes from, the plugin
 * or a local file.
 */
#pragma once

#include "app_state/log_handller.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/world.hpp"
#include "vxplugins/core/plugins_manager.hpp"

#include <QFile>

/// Reads and writes a record that has `fromJson` and `toJson`. Paths lie below the data folder.
class SyncManager {
public:
    template <class T>
    static std::optional<T> ReadDataFromPlugin(const QString& fileName, bool showLog) {
        return parse<T>(VXPlugins::PluginsManager::GetFileData(fileName), showLog);
    }

    template <class T>
    static std::optional<T> ReadDataFromLocalFile(const QString& path, bool showLog) {
        // An unreadable file is treated as empty text, so it takes the same path as malformed
        // content.
        return parse<T>(readFile(fullPath(path)).value_or(QByteArray()), showLog);
    }

    template <class T>
    static bool SaveData(const T& record, const QString& path, bool showLog) {
        const QByteArray text = writeJson(record.toJson());
        // An existing file is only logged; the write below still replaces it.
        if (QFile::exists(fullPath(path)))
            LogHandller::printNormalText(fullPath(path) + " already exists.");
        if (showLog)
            LogHandller::printErrorText(text);
        return writeFileAtomically(fullPath(path), text + '\n');
    }

private:
    static QString fullPath(const QString& path) {
        return World::current().options().dataFolder + '/' + path;
    }

    template <class T>
    static std::optional<T> parse(const QString& text, bool showLog) {
        if (showLog)
            LogHandller::printErrorText(text);
        // Text that does not parse becomes a default `Json`, which leaves the verdict to
        // `fromJson`. `InventoryData` rejects it, as it is not an object.
        return T::fromJson(parseJson(text).value_or(Json()));
    }
};
