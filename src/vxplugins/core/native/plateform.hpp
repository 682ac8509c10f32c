#pragma once

#include <QString>

namespace VXPlugins {

enum class Plateform { None, Android, IOS, Amazon, TVOS_IOS, TIZEN };

constexpr bool isAndroidFamily(Plateform platform) {
    return platform == Plateform::Android || platform == Plateform::Amazon || platform == Plateform::TIZEN;
}

constexpr bool isIOSFamily(Plateform platform) {
    return platform == Plateform::IOS || platform == Plateform::TVOS_IOS;
}

inline QString nameOf(Plateform platform) {
    constexpr const char* names[] = {"None", "Android", "IOS", "Amazon", "TVOS_IOS", "TIZEN"};
    return names[static_cast<int>(platform)];
}

} // namespace VXPlugins
