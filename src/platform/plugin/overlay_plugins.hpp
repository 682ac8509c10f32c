#pragma once

#include <QStringList>

/// A loading animation over the game. Its pictures are paths below the streaming assets, and are kept from
/// the first time on.
class ProgressPlugin {
public:
    virtual ~ProgressPlugin() = default;

    /// `position` is "CENTER", or "LEFT" or "RIGHT" followed by "_TOP" or "_BOTTOM".
    virtual void showProgressBar(const QString& position, int padding) = 0;
    virtual void hideProgressBar() = 0;
    virtual bool isImagesAlreadyInitialized() = 0;
};

class FrameProgressPlugin : public ProgressPlugin {
public:
    virtual void setImageAndLayoutForFrameProgressBar(int seconds, const QString& commaSeparatedPaths) = 0;
};

class CircleProgressPlugin : public ProgressPlugin {
public:
    /// A direction is 0 for clockwise and 1 for the reverse.
    virtual void setImagesAndLayout(const QStringList& rotatingPaths, const QString& fixedPath,
                                    const QList<int>& directions, int degreesPerFrame) = 0;
    /// From the content of two picture files.
    virtual void setImagesAndLayout(const QByteArray& rotatingPicture, const QByteArray& fixedPicture) = 0;
};

/// A picture that covers the game while its first scenes load.
class BackgroundImagePlugin {
public:
    virtual ~BackgroundImagePlugin() = default;

    virtual bool isImageAlreadyInitialized() = 0;
    virtual void initializeBackgroundImage(const QByteArray& picture) = 0;
    virtual void showBackgroudImage() = 0;
    virtual void hideBackgroudImage() = 0;
};
