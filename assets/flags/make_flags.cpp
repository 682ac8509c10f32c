// Cuts the margin off each flag and shrinks it to what a dense screen needs.
// Usage: make_flags SOURCE_FOLDER TARGET_FOLDER FILE...

#include <QDir>
#include <QImage>

#include <iostream>
#include <span>

int main(int argc, char** argv) {
    constexpr QRect flagWithinMargin(24, 25, 272, 190);
    constexpr QSize shippedSize(80, 56);

    const std::span arguments(argv, argc);
    if (arguments.size() < 3 || !QDir().mkpath(arguments[2]))
        return 2;
    for (const char* file : arguments.subspan(3)) {
        const QImage source(QDir(arguments[1]).filePath(file));
        const QImage flag = source.copy(flagWithinMargin)
                                .scaled(shippedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (source.isNull() || !flag.save(QDir(arguments[2]).filePath(file))) {
            std::cerr << "make_flags: cannot convert " << file << '\n';
            return 1;
        }
    }
}
