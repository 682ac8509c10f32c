/*
 * Appends each event as one JSON line and reads both files back, the older first. The size is
 * checked before the write, so no event is split between files.
 */
#include "platform/desktop/event_file.hpp"

#include "engine/files.hpp"

#include <QDir>

void EventFile::append(const QDateTime& time, const QString& name, const Json& parameters) {
    const QByteArray line =
        writeJson({{"time", time.toString(Qt::ISODateWithMs)}, {"name", name}, {"parameters", parameters}}) +
        '\n';
    // Such a line would not fit even in an empty file.
    if (line.size() > maxSize)
        return;
    const QString path = file_.fileName();
    // At 262,000 bytes a line of 200 would pass the limit of 262,144, so the file moves aside
    // first.
    if (file_.size() + line.size() > maxSize) {
        file_.close();
        // QFile::rename does not overwrite an existing file.
        QFile::remove(path + ".1");
        QFile::rename(path, path + ".1");
    }
    if (file_.isOpen() ||
        (QDir().mkpath(QFileInfo(path).path()) && file_.open(QIODevice::Append | QIODevice::Unbuffered)))
        file_.write(line);
}

std::vector<EventFile::Entry> EventFile::read(const QString& path, const QString& name) {
    std::vector<Entry> entries;
    for (const QString& file : {path + ".1", path})
        for (const QByteArray& line : readFile(file).value_or(QByteArray()).split('\n')) {
            // Blank or damaged lines yield no name and are skipped.
            const Json event = parseJson(line).value_or(Json());
            const auto eventName = asText(member(event, "name"));
            if (eventName && (name.isEmpty() || name == *eventName))
                entries.push_back({*eventName, member(event, "parameters")});
        }
    return entries;
}
