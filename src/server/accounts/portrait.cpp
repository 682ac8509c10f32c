/*
 * Draws a picture from an identity's id and keeps those asked for last. The digest of the id gives
 * 64 bits, from which `scanLines` takes a colour and a pattern of large and small pips; the pixels
 * are then deflated and wrapped in PNG chunks. `Portraits` pairs a list in order of use with an
 * index into it, and the two have to change together.
 */
#include "server/accounts/portrait.hpp"

#include "server/store/secrets.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace server {
namespace {

// Eight cells fit across, and the pattern fills the middle five, which leaves a margin of 36
// pixels. A large pip's radius of 10.5 stays within half a cell, 12.
constexpr int side = 192;
constexpr int cellSide = 24;
constexpr int cellsFromCentre = 2;
constexpr double pipRadius = 10.5;

using Rgb = std::array<double, 3>;
constexpr std::array<Rgb, 8> backgrounds{{{232, 72, 85},
                                          {245, 140, 40},
                                          {46, 170, 100},
                                          {20, 165, 180},
                                          {50, 125, 235},
                                          {125, 90, 230},
                                          {200, 75, 190},
                                          {90, 110, 160}}};

/// How much of the pixel a pip covers, from 0 to 1.
double pipCover(std::uint64_t pattern, int x, int y) {
    // The absolute value folds one half onto the other, which mirrors the pattern; 0.5 takes the
    // pixel's centre.
    const double across = std::abs(x + 0.5 - side / 2.0) / cellSide;
    const double down = (y + 0.5 - side / 2.0) / cellSide;
    const long column = std::lround(across);
    const long row = std::lround(down);
    if (column > cellsFromCentre || std::abs(row) > cellsFromCentre)
        return 0;
    // Five rows of three columns use bits 0 to 14: row 0, column 1 is bit 7.
    const bool isLarge = pattern >> ((row + cellsFromCentre) * (cellsFromCentre + 1) + column) & 1;
    const double distance = cellSide * std::hypot(across - column, down - row);
    // The edge is one pixel soft: for a large pip, distance 10 gives 1, 10.5 gives a half and 11
    // gives 0.
    return std::clamp((isLarge ? pipRadius : pipRadius / 3) - distance + 0.5, 0.0, 1.0);
}

std::string scanLines(std::uint64_t pattern) {
    const Rgb& background = backgrounds[(pattern >> 32) % backgrounds.size()];
    std::string lines;
    for (int y = 0; y < side; ++y) {
        lines += '\0'; // No filter.
        const double shade = 1 - 0.3 * y / side;
        for (int x = 0; x < side; ++x) {
            const double cover = pipCover(pattern, x, y);
            for (const double channel : background)
                lines += static_cast<char>(std::lround(std::lerp(channel * shade, 255.0, cover)));
        }
    }
    return lines;
}

std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, while the length counts the data alone.
    const std::string checked = type + data;
    return bigEndian(data.size()) + checked +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()));
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        throw std::runtime_error("compression failed");
    packed.resize(size);
    return packed;
}

} // namespace

std::string drawPortrait(std::string_view id) {
    const std::uint64_t pattern = std::stoull(digest(id).substr(0, 16), nullptr, 16);
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(side) + bigEndian(side) + eightBitRgb) +
           pngChunk("IDAT", deflated(scanLines(pattern))) + pngChunk("IEND", {});
}

} // namespace server

namespace server {

const std::string& Portraits::of(const std::string& id) {
    if (const auto found = byId_.find(id); found != byId_.end()) {
        // Splicing moves the node without invalidating the stored iterator or the key's view.
        recent_.splice(recent_.begin(), recent_, found->second);
        return found->second->second;
    }
    if (recent_.size() >= kept_) {
        // The index entry goes first, because its key is a view of the string in the node about to
        // be popped.
        byId_.erase(recent_.back().first);
        recent_.pop_back();
    }
    recent_.emplace_front(id, draw_(id));
    // Keyed by the copy in the list, since the caller's `id` may not outlive the entry.
    byId_.emplace(recent_.front().first, recent_.begin());
    return recent_.front().second;
}

} // namespace server
