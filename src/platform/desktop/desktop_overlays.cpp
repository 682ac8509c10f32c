/*
 * Turns pictures, read from asset paths or given as bytes, into sprites and into the property maps
 * that the overlay items are created with. The progress setters only fill `look_`, which takes
 * effect at the next showProgressBar. The background picture is decoded when it is shown, and
 * leaves through a timed fade.
 */
#include "platform/desktop/desktop_overlays.hpp"

#include "engine/scene/items.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/sprites.hpp"
#include "platform/system/app_folders.hpp"
#include "platform/system/image_codec.hpp"

namespace {

/// One sprite, or none for what is no picture.
QStringList spritesOf(const QString& name, const QByteArray& picture) {
    const QImage image = decodeImage(picture);
    return image.isNull() ? QStringList() : QStringList(World::current().sprites().addImage(name, image));
}

QStringList spritesOf(const QStringList& paths) {
    QStringList sprites;
    // A file that cannot be read adds nothing: three paths with one unreadable give two sprites.
    for (const QString& path : paths)
        sprites +=
            spritesOf(path, readFile(appFolders().streamingAssets + '/' + path).value_or(QByteArray()));
    return sprites;
}

} // namespace

void DesktopFrameProgress::setImageAndLayoutForFrameProgressBar(int seconds,
                                                                const QString& commaSeparatedPaths) {
    look_ = {{"frames", spritesOf(commaSeparatedPaths.split(','))}, {"cycle", std::max(seconds, 1)}};
}

void DesktopCircleProgress::setImagesAndLayout(const QStringList& rotatingPaths, const QString& fixedPath,
                                               const QList<int>& directions, int degreesPerFrame) {
    // The time of a full turn: 6 degrees a frame need 60 frame intervals. A step of 0 or less
    // counts as 1, which gives 360 intervals and avoids a division by zero.
    const Seconds turn = FrameLoop::frameInterval * 360.0 / std::max(degreesPerFrame, 1);
    look_ = {{"frames", spritesOf({fixedPath})},
             {"rotors", spritesOf(rotatingPaths)},
             {"directions", QVariantList(directions.begin(), directions.end())},
             {"cycle", turn.count()}};
}

void DesktopCircleProgress::setImagesAndLayout(const QByteArray& rotatingPicture,
                                               const QByteArray& fixedPicture) {
    // The whole map is replaced, so no "directions" or "cycle" of an earlier call with paths
    // remains.
    look_ = {{"frames", spritesOf("progress/fixed", fixedPicture)},
             {"rotors", spritesOf("progress/rotating", rotatingPicture)}};
}

void DesktopBackgroundImage::showBackgroudImage() {
    World& world = World::current();
    const QImage image = world.scenes().isDrawn() ? decodeImage(picture_) : QImage();
    // Without this, the end of a fade still under way would hide the new picture.
    fadeEnd_.reset();
    shown_ =
        item_.show({{"source", image.isNull() ? QString() : world.sprites().addImage("background", image)}});
}

void DesktopBackgroundImage::hideBackgroudImage() {
    constexpr Seconds fadeTime = 250ms;
    // Cleared at once, so a second call during the fade returns below and does not start the fade
    // time again.
    QQuickItem* picture = std::exchange(shown_, nullptr);
    if (!picture)
        return;
    if (!picture->window())
        return item_.hide();
    setItemProperty(picture, "isLeaving", true);
    fadeEnd_ = World::current().loop().after(fadeTime, TimeBase::Real, [this] { item_.hide(); });
}
