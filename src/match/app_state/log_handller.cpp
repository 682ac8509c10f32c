#include "match/app_state/log_handller.hpp"

#include "engine/world.hpp"

#include <QFile>

#include <array>
#include <cstdio>

namespace {

constexpr qsizetype maxWaitingLines = 10;

// Sockets report on the main thread like everything else, so this needs no lock.
struct Buffer {
    QStringList textContainer;
    int index = 0;
};

Buffer& buffer() {
    return World::current().local<Buffer>();
}

/// Formats ASCII as `QString::asprintf` would, in a tenth of its time: the game logs several lines a second.
template <class... Values>
QString format(const char* pattern, Values... values) {
    std::array<char, 160> text{};
    const int length = std::snprintf(text.data(), text.size(), pattern, values...);
    return length < static_cast<int>(text.size()) ? QString::fromLatin1(text.data(), length)
                                                  : QString::asprintf(pattern, values...);
}

void add(const QString& afterTime) {
    const QDateTime now = World::current().localTime();
    const QDate date = now.date();
    const QTime time = now.time();
    buffer().textContainer.append(format("Time = %04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(),
                                         date.day(), time.hour(), time.minute(), time.second()) +
                                  afterTime);
    if (buffer().textContainer.size() > maxWaitingLines)
        LogHandller::writeAllText();
}

void addWithLevel(const char* level, const QString& message) {
    const World& world = World::current();
    add(format(" Real Time = %.3f Game Time =    %.3f ___ %d]    %s  ", world.realTime().count(),
               world.gameTime().count(), buffer().index, level) +
        message);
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
    QFile(filePath()).open(QIODevice::WriteOnly | QIODevice::Truncate);
    buffer().index = 0;
}
