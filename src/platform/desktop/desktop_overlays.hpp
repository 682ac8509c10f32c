/*
 * Holds what the overlays need between being set up and being shown. Both progress classes share
 * one template: they only fill `look_`, and the template adds the position and padding of the
 * moment and owns the item. The background keeps its picture as bytes, apart from the item that
 * shows it.
 */
#pragma once

#include "engine/subscription.hpp"
#include "platform/desktop/overlay_item.hpp"
#include "platform/plugin/overlay_plugins.hpp"

/// Shows the pictures that it was given, or the game's spinner when none of them could be read.
template <class Plugin>
class DesktopProgress : public Plugin {
public:
    void showProgressBar(const QString& position, int padding) override {
        // A copy, so that position and padding stay out of `look_`, whose emptiness tells whether
        // a setter has run.
        QVariantMap properties = look_;
        properties.insert({{"position", position}, {"padding", padding}});
        item_.show(properties);
    }
    void hideProgressBar() override { item_.hide(); }
    // True once a setter has run, even if no picture could be read, since the map then still has
    // its keys.
    bool isImagesAlreadyInitialized() override { return !look_.isEmpty(); }

protected:
    QVariantMap look_;

private:
    OverlayItem item_{"ProgressOverlay"};
};

class DesktopFrameProgress final : public DesktopProgress<FrameProgressPlugin> {
public:
    void setImageAndLayoutForFrameProgressBar(int seconds, const QString& commaSeparatedPaths) override;
};

class DesktopCircleProgress final : public DesktopProgress<CircleProgressPlugin> {
public:
    void setImagesAndLayout(const QStringList& rotatingPaths, const QString& fixedPath,
                            const QList<int>& directions, int degreesPerFrame) override;
    void setImagesAndLayout(const QByteArray& rotatingPicture, const QByteArray& fixedPicture) override;
};

class DesktopBackgroundImage final : public BackgroundImagePlugin {
public:
    bool isImageAlreadyInitialized() override { return !picture_.isEmpty(); }
    void initializeBackgroundImage(const QByteArray& picture) override { picture_ = picture; }
    void showBackgroudImage() override;
    void hideBackgroudImage() override;

private:
    QByteArray picture_;
    OverlayItem item_{"BackgroundPicture"};
    // The picture that shows and is not yet leaving: null during the fade, while `item_` still
    // holds the item.
    QPointer<QQuickItem> shown_;
    Subscription fadeEnd_;
};
