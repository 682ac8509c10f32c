#pragma once

#include <QImage>

/// A PNG or JPEG picture of a sane size; null for anything else. Safe for bytes from outside.
QImage decodeImage(const QByteArray& bytes);
/// `format` is "PNG" or "JPEG". Null on failure.
QByteArray encodeImage(const QImage& image, const char* format);
