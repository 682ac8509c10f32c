#pragma once

#include "engine/json.hpp"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

/// Writes compact JSON, byte for byte as `writeJson` writes the same tree, without building the tree. Keys
/// given as words are taken to be plain.
class PlainJsonWriter {
public:
    explicit PlainJsonWriter(std::size_t room) : out_(room, '\0') {}

    void openObject() { opening('{'); }
    void closeObject() { closing('}'); }
    void openList() { opening('['); }
    void closeList() { closing(']'); }
    void key(const char* name) {
        const std::size_t length = std::strlen(name);
        char* at = room(length + 4);
        if (needsComma_)
            *at++ = ',';
        *at++ = '"';
        at = std::copy_n(name, length, at);
        *at++ = '"';
        *at++ = ':';
        used_ = static_cast<std::size_t>(at - out_.data());
        needsComma_ = false;
    }

    /// A key that is not a fixed word, such as a nick.
    void key(const QString& name) {
        value(name);
        *room(1) = ':';
        ++used_;
        needsComma_ = false;
    }

    void value(const QString& text) {
        char* at = separated(room(static_cast<std::size_t>(text.size()) + 3));
        char* const start = at;
        *at++ = '"';
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            // Printable ASCII but for the quote and the backslash goes as it stands; any other text is
            // written again with its escapes and its UTF-8.
            if (unit < 0x20 || unit >= 0x80 || unit == u'"' || unit == u'\\')
                return escaped(start, text);
            *at++ = static_cast<char>(unit);
        }
        *at++ = '"';
        used_ = static_cast<std::size_t>(at - out_.data());
    }
    void value(const char* word) {
        const std::size_t length = std::strlen(word);
        char* at = separated(room(length + 3));
        *at++ = '"';
        at = std::copy_n(word, length, at);
        *at++ = '"';
        used_ = static_cast<std::size_t>(at - out_.data());
    }
    void value(int number) {
        char* at = separated(room(16));
        used_ = static_cast<std::size_t>(std::to_chars(at, at + 15, number).ptr - out_.data());
    }
    void boolean(bool truth) {
        char* at = separated(room(6));
        used_ = static_cast<std::size_t>((truth ? std::copy_n("true", 4, at) : std::copy_n("false", 5, at)) -
                                         out_.data());
    }
    void null() {
        char* at = separated(room(5));
        used_ = static_cast<std::size_t>(std::copy_n("null", 4, at) - out_.data());
    }

    QByteArray text() const { return QByteArray(out_.data(), static_cast<qsizetype>(used_)); }
    std::string takeText() && {
        out_.resize(used_);
        return std::move(out_);
    }

private:
    void escaped(const char* start, const QString& text) {
        used_ = static_cast<std::size_t>(start - out_.data());
        std::string written;
        writeJsonString(text.toStdString(), written);
        std::copy(written.begin(), written.end(), room(written.size()));
        used_ += written.size();
    }

    /// Where the next write starts, with at least `size` bytes free after it.
    char* room(std::size_t size) {
        if (used_ + size > out_.size())
            out_.resize(std::max(2 * out_.size(), used_ + size));
        return out_.data() + used_;
    }
    char* separated(char* at) {
        if (needsComma_)
            *at++ = ',';
        needsComma_ = true;
        return at;
    }
    void opening(char bracket) {
        char* at = separated(room(2));
        *at++ = bracket;
        used_ = static_cast<std::size_t>(at - out_.data());
        needsComma_ = false;
    }
    void closing(char bracket) {
        *room(1) = bracket;
        ++used_;
        needsComma_ = true;
    }

    std::string out_; ///< Its first `used_` bytes are written.
    std::size_t used_ = 0;
    bool needsComma_ = false;
};
