#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"

namespace VXPlugins::Utilities {

void Util::putIntInPref(const QString& key, int value) {
    VXPlayerPref::SetInt(key, value);
}

void Util::putFloatInPref(const QString& key, float value) {
    VXPlayerPref::SetFloat(key, value);
}

void Util::putStringInPref(const QString& key, const QString& value) {
    VXPlayerPref::SetString(key, value);
}

void Util::DeleteAllPrefebData() {
    VXPlayerPref::DeleteAll();
}

} // namespace VXPlugins::Utilities
