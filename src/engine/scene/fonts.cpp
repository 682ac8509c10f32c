#include "engine/scene/fonts.hpp"

#include "engine/files.hpp"

#include <QFont>
#include <QFontDatabase>

namespace {

QString addFont(const QString& asset) {
    const int id = QFontDatabase::addApplicationFontFromData(shippedAsset(asset));
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

/// Qt complains that the display font has no Devanagari before it takes the fallback, once for each size.
void dropFallbackWarnings() {
    static const QtMessageHandler next =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains("OpenType support missing"))
                next(type, context, message);
        });
}

} // namespace

void loadFonts() {
    [[maybe_unused]] static const bool loaded = [] {
        QFont::insertSubstitution(addFont("fonts/display.ttf"), addFont("fonts/devanagari.ttf"));
        dropFallbackWarnings();
        return true;
    }();
}
