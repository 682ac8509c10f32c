#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXPlugins {

/// Has the Android plugin cover the game with a picture of the streaming assets while the first scenes load.
class EngineBGImageManager : public Behaviour {
    Q_OBJECT

public:
    /// Told whether the picture could be read.
    using onImageInitializationComplete = std::function<void(bool)>;

    static void ShowImage(const QString& imgName);
    /// Hands the picture over without showing it.
    static void InitializeImage(const QString& imgName, onImageInitializationComplete callback);
    /// Also stops a read that is under way. The plugin keeps a picture that it has.
    static void HideAndDestroyImage();

private:
    static EngineBGImageManager* GetInstance();
};

} // namespace VXPlugins
