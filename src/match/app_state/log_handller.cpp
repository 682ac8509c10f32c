/*
 * Collects log lines in memory, one buffer per `World`, and appends them in blocks to a file in
 * the data folder. The print methods build a line and pass it to `add`, which puts the local time
 * in front and calls `writeAllText` once enough are waiting. Until then a line exists only in
 * memory.
 */
#include "match/app_state/log_handller.hpp"

#include "engine/world.hpp"

#include <QFile>

#include <array>
#include <charconv>
#include <cstdio>

namespace {

// The check follows the append, so the eleventh line triggers the write and goes out with the ten
// before it.
constexpr qsizetype maxWaitingLines = 10;

// Sockets report on the main thread like everything else, so this needs no lock.
struct Buffer {
    QStringList textContainer;
    int index = 0;
};

Buffer& buffer() {
    return World::current().local<Buffer>();
}

/// What `QString::asprintf` gives for a format of integers, which the C library writes several times faster.
template <class... Values>
QString formatted(const char* format, Values... values) {
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), format, values...);
    // `snprintf` returns the length that the whole text needs, so 64 or more means that it was
    // cut, and the slower call takes over. A time stamp with a four-digit year takes 26.
    if (length < 0 || length >= std::ssize(text))
        return QString::asprintf(format, values...);
    return QString::fromLatin1(text.data(), length);
}

/// "%.3f", whatever the locale.
void appendWithThreeDecimals(QString& line, double value) {
    std::array<char, 32> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3);
    // Fails when the text does not fit in 32 characters, as for 1e30, which needs 35.
    if (error != std::errc())
        line += QString::asprintf("%.3f", value);
    else
        line += QLatin1StringView(text.data(), end);
}

void add(const QString& afterTime) {
    const QDateTime now = World::current().localTime();
    const QDate date = now.date();
    const QTime time = now.time();
    buffer().textContainer.append(formatted("Time = %04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(),
                                            date.day(), time.hour(), time.minute(), time.second()) +
                                  afterTime);
    if (buffer().textContainer.size() > maxWaitingLines)
        LogHandller::writeAllText();
}

void addWithLevel(const char* level, const QString& message) {
    const World& world = World::current();
    QString line;
    line.reserve(80 + message.size());
    line += QLatin1StringView(" Real Time = ");
    appendWithThreeDecimals(line, world.realTime().count());
    line += QLatin1StringView(" Game Time =    ");
    appendWithThreeDecimals(line, world.gameTime().count());
    line += QLatin1StringView(" ___ ");
    // Counts the lines already written, not those waiting, so the lines of one block share a
    // number: 0 for the first eleven, then 11, unless something writes sooner.
    line += QString::number(buffer().index);
    line += QLatin1StringView("]    ");
    line += QString::fromUtf8(level);
    line += QLatin1StringView("  ");
    line += message;
    add(line);
}

} // namespace

QString LogHandller::filePath() {
    return World::current().options().dataFolder + "/Ludo_Tessel_Logs.txt";
}

void LogHandller::printErrorText(const QString& str) {
    addWithLevel("ERROR", str);
}

void LogHandller::printNormalText(const QString& str) {
    addWithLevel("NORMAL", str);
}

void LogHandller::printText(const QString& str, LOG_TYPE) {
    add('_' + str);
}

void LogHandller::writeAllText() {
    QString block;
    for (const QString& line : std::exchange(buffer().textContainer, {})) {
        block += "\n  " + line;
        ++buffer().index;
    }
    if (QFile file(filePath()); file.open(QIODevice::Append))
        file.write(block.toUtf8());
}

void LogHandller::clearAllText() {
    // Opening with `Truncate` is what empties the file. Waiting lines stay in the buffer and keep
    // the numbers they were given.
    QFile(filePath()).open(QIODevice::WriteOnly | QIODevice::Truncate);
    buffer().index = 0;
}
