#include "vxplugins/core/storage/object_file.hpp"

#include <cstdlib>

using namespace VXPlugins::Utilities;

// Whatever the reader accepts, the writer must write in a form that reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto object =
        decodeObjectFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!object)
        return 0;
    const QByteArray written = encodeObjectFile(*object);
    const auto again = decodeObjectFile(written);
    if (!again || encodeObjectFile(*again) != written)
        std::abort();
    return 0;
}
