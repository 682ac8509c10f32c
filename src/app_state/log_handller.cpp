#include "app_state/log_handller.hpp"

#include "engine/world.hpp"

#include <QFile>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

namespace {

constexpr qsizetype maxWaitingLines = 10;

// Sockets report on the main thread like everything else, so this needs no lock.
struct Buffer {
    /// The lines that wait, as the file will have them: each after a new line and two spaces.
    QByteArray text;
    qsizetype lines = 0;
    int index = 0;
    /// Kept open for appending, since lines are written a few at a time all through a match.
    std::unique_ptr<QFile> file;
};

Buffer& buffer() {
    return World::current().local<Buffer>();
}

/// `value` in at least `width` digits, as "%0*d" writes it.
void appendDigits(QByteArray& out, int value, int width) {
    std::array<char, 16> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    const auto length = static_cast<int>(end - text.data());
    if (value >= 0)
        for (int pad = length; pad < width; ++pad)
            out += '0';
    if (value < 0 && length < width) // never met in a log: "%0*d" puts the zeros after the sign
        out += QString::asprintf("%0*d", width, value).toLatin1();
    else
        out.append(text.data(), length);
}

/// "%.3f", whatever the locale.
void appendWithThreeDecimals(QByteArray& out, double value) {
    // Two lines in three carry two times, so the common case is worth a short cut. Below a billion the
    // product is within a ten-millionth of the exact one, so where it lies clear of a halfway point,
    // rounding it rounds the exact value too.
    const double thousandths = value * 1000;
    if (!std::signbit(value) && thousandths < 1e9 &&
        std::abs(thousandths - std::floor(thousandths) - 0.5) > 1e-6) {
        const auto rounded = std::llround(thousandths);
        std::array<char, 24> text{};
        char* end = std::to_chars(text.data(), text.data() + text.size(), rounded / 1000).ptr;
        const auto fraction = static_cast<int>(rounded % 1000);
        *end++ = '.';
        *end++ = static_cast<char>('0' + fraction / 100);
        *end++ = static_cast<char>('0' + fraction / 10 % 10);
        *end++ = static_cast<char>('0' + fraction % 10);
        out.append(text.data(), end - text.data());
        return;
    }
    std::array<char, 32> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3);
    if (error != std::errc())
        out += QString::asprintf("%.3f", value).toLatin1();
    else
        out.append(text.data(), end - text.data());
}

/// Writes `value` as "%02d" does, for 0 to 99.
char* twoDigits(char* out, int value) {
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

/// Starts a line with "Time = " and the local time, and gives the buffer to write the rest into.
Buffer& startLine() {
    Buffer& waiting = buffer();
    const QDateTime now = World::current().localTime();
    const QDate date = now.date();
    const QTime time = now.time();
    QByteArray& out = waiting.text;
    const int year = date.year();
    if (year < 0 || year > 9999 || !time.isValid()) {
        out += "\n  Time = ";
        appendDigits(out, year, 4);
        out += QString::asprintf("-%02d-%02d %02d:%02d:%02d", date.month(), date.day(), time.hour(),
                                 time.minute(), time.second())
                   .toLatin1();
        return waiting;
    }
    // Each line starts so, and the common case is worth writing out by hand.
    std::array<char, 32> head{'\n', ' ', ' ', 'T', 'i', 'm', 'e', ' ', '=', ' '};
    char* end = twoDigits(twoDigits(head.data() + 10, year / 100), year % 100);
    *end++ = '-';
    end = twoDigits(end, date.month());
    *end++ = '-';
    end = twoDigits(end, date.day());
    *end++ = ' ';
    end = twoDigits(end, time.hour());
    *end++ = ':';
    end = twoDigits(end, time.minute());
    *end++ = ':';
    end = twoDigits(end, time.second());
    out.append(head.data(), end - head.data());
    return waiting;
}

void endLine(Buffer& waiting) {
    if (++waiting.lines > maxWaitingLines)
        LogHandller::writeAllText();
}

void addWithLevel(const char* level, const QString& message) {
    const World& world = World::current();
    const int index = buffer().index;
    const double realTime = world.realTime().count();
    const double gameTime = world.gameTime().count();
    Buffer& waiting = startLine();
    QByteArray& out = waiting.text;
    out += " Real Time = ";
    appendWithThreeDecimals(out, realTime);
    out += " Game Time =    ";
    appendWithThreeDecimals(out, gameTime);
    out += " ___ ";
    appendDigits(out, index, 1);
    out += "]    ";
    out += level;
    out += "  ";
    out += message.toUtf8();
    endLine(waiting);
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
    Buffer& waiting = startLine();
    waiting.text += '_';
    waiting.text += str.toUtf8();
    endLine(waiting);
}

void LogHandller::writeAllText() {
    Buffer& waiting = buffer();
    const QByteArray block = std::exchange(waiting.text, {});
    waiting.text.reserve(block.size()); // the next lines are about as long
    waiting.index += static_cast<int>(std::exchange(waiting.lines, 0));
    if (!waiting.file) {
        auto file = std::make_unique<QFile>(filePath());
        if (!file->open(QIODevice::Append | QIODevice::Unbuffered))
            return;
        waiting.file = std::move(file);
    }
    waiting.file->write(block);
}

void LogHandller::clearAllText() {
    buffer().file.reset();
    QFile(filePath()).open(QIODevice::WriteOnly | QIODevice::Truncate);
    buffer().index = 0;
}
