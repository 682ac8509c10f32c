#pragma once

#include <QStringList>

class CircleProgressPlugin;
class FrameProgressPlugin;

namespace VXPlugins {

enum class ProgressBarPosition { RIGHT_TOP, RIGHT_BOTTOM, LEFT_TOP, LEFT_BOTTOM, CENTER };
enum class RotationDirection { Forward, Reverse };

/// A loading animation that the Android plugin draws over the game. It keeps the pictures of its first
/// showing.
template <class Plugin>
class NativeProgressBar {
public:
    /// Where it was last shown.
    static void ShowProgressBar();
    static void HideProgressBar();
    static bool IsImagesAlredyInitialized();
    static QString GetImagePath(const QString& imageName);

protected:
    static void place(ProgressBarPosition layoutPosition, int padding);

private:
    QString position_ = "";
    int padding_ = 0;
};

/// Plays the frames "0.png", "1.png" and so on.
class VXProgressBar : public NativeProgressBar<FrameProgressPlugin> {
public:
    static void ShowFrameProgressBar(ProgressBarPosition layoutPosition, int totalImagesNumber,
                                     int timeInSecToCompleteAnimation, int padding);
    static void SetImageDataInNativePlugin(const QStringList& imageNames, int timeInSecToCompleteAnimation);
};

/// Turns pictures around a fixed one.
class VXProgressBar_Circle : public NativeProgressBar<CircleProgressPlugin> {
public:
    using NativeProgressBar::ShowProgressBar;
    static void ShowProgressBar(ProgressBarPosition layoutPosition, int imageToRotateCount,
                                const QList<RotationDirection>& rotationDirection, int rotateDegreeConstant,
                                int padding);
    static void SetImageDataInNativePlugin(const QStringList& imagePathsToRotate,
                                           const QString& imagePathNotToRotate,
                                           const QList<RotationDirection>& rotationDirectionArr,
                                           int rotateDegreeConstant);
    /// From the content of two picture files.
    static void setImagesAndLayout(const QByteArray& imageToRotate, const QByteArray& imageNotToRotate);
};

} // namespace VXPlugins
