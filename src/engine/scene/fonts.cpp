#include "engine/scene/fonts.hpp"

#include "engine/files.hpp"

#include <QFont>
#include <QFontDatabase>

namespace {

QString addFont(const QString& asset) {
    const int id = QFontDatabase::addApplicationFontFromData(readAsset(asset).value());
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

} // namespace

void loadFonts() {
    [[maybe_unused]] static const bool loaded = [] {
        QFont::insertSubstitution(addFont("fonts/display.ttf"), addFont("fonts/devanagari.ttf"));
        return true;
    }();
}
