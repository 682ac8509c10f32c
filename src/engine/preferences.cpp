/*
 * Keeps typed values in a map that mirrors one JSON object on disk. The constructor loads the
 * file, setters change the map and report through `changed_`, and `save` writes the whole object
 * back if anything is marked as changed. Each entry caches its own JSON text, so a save spells out
 * only entries without one.
 */
#include "engine/preferences.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"

#include <QFile>

#include <algorithm>
#include <cmath>

Preferences::Preferences(QString path, std::function<void()> changed)
    : path_(std::move(path)), changed_(std::move(changed)) {
    // A missing file just means no values. A failed `load` may have stored some members already,
    // so they are cleared before the file is set aside.
    if (QFile::exists(path_) && !load(readFile(path_).value_or(QByteArray()))) {
        values_.clear();
        setAside(path_);
    }
}

bool Preferences::load(const QByteArray& content) {
    const auto json = parseJson(content);
    if (!json || !json->is_object())
        return false;
    // One member of another kind, such as a list, fails the whole file.
    for (const auto& [name, value] : json->items()) {
        const QString key = QString::fromStdString(name);
        if (value.is_string())
            values_[key] = {value.get<QString>()};
        else if (value.is_number_float())
            values_[key] = {value.get<double>()};
        else if (const auto number = asInt(value))
            values_[key] = {*number};
        else
            return false;
    }
    return true;
}

template <class T>
T Preferences::get(const QString& key, const T& fallback) const {
    const auto found = values_.find(key);
    // Null on a type mismatch: an int read with `getFloat` gives the fallback, not a conversion.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second.value);
    return value ? *value : fallback;
}

int Preferences::getInt(const QString& key, int fallback) const {
    return get(key, fallback);
}

double Preferences::getFloat(const QString& key, double fallback) const {
    return get(key, fallback);
}

QString Preferences::getString(const QString& key, const QString& fallback) const {
    return get(key, fallback);
}

void Preferences::set(const QString& key, Value value) {
    // JSON cannot spell these, and one of them would make the whole file unreadable.
    if (auto* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        *number = 0;
    const auto [entry, isNew] = values_.try_emplace(key, Stored{value});
    // Replacing the entry also empties its `member`, so the next save spells it anew. Values of
    // different types differ: int 1 over double 1.0 is a change.
    if (isNew || std::exchange(entry->second, Stored{value}).value != value)
        markChanged();
}

void Preferences::remove(const QString& key) {
    if (values_.erase(key) > 0)
        markChanged();
}

void Preferences::clear() {
    values_.clear();
    markChanged();
}

void Preferences::markChanged() {
    // Set before the callback, because `save` does nothing while this is false.
    isDirty_ = true;
    changed_();
}

bool Preferences::save() {
    if (!isDirty_)
        return true;
    // What `writeJson` makes of the whole object, from members written once each: a save follows each roll
    // of the dice, and most members never change.
    qsizetype size = 2;
    for (auto& [key, stored] : values_) {
        if (stored.member.isEmpty())
            stored.member = writeJson(Json(key.toStdString())) + ':' +
                            writeJson(std::visit([](const auto& held) { return Json(held); }, stored.value));
        // One extra byte for a comma, which the first member does not use: `"a":1` and `"b":2`
        // reserve 14 bytes and fill 13, hence the `truncate` below.
        size += stored.member.size() + 1;
    }
    QByteArray content(size, Qt::Uninitialized);
    char* end = content.data();
    *end++ = '{';
    for (const auto& [key, stored] : values_) {
        if (end - content.data() > 1)
            *end++ = ',';
        end = std::copy(stored.member.cbegin(), stored.member.cend(), end);
    }
    *end++ = '}';
    content.truncate(end - content.data());
    // A failed write leaves the mark set, so a later `save` tries again.
    isDirty_ = !writeFileAtomically(path_, content, FileAccess::OwnerOnly);
    return !isDirty_;
}
