#pragma once

#include "engine/json.hpp"

#include <QDateTime>
#include <QFile>

/// Events as JSON lines. A full file replaces its predecessor, "<path>.1", so two files are all there is.
class EventFile {
public:
    static constexpr qint64 maxSize = 256 << 10;

    struct Entry {
        QString name;
        Json parameters;
    };

    explicit EventFile(const QString& path) : file_(path) {}

    void append(const QDateTime& time, const QString& name, const Json& parameters);
    /// Oldest first; all of them when `name` is empty.
    static std::vector<Entry> read(const QString& path, const QString& name = {});

private:
    QFile file_;
};
