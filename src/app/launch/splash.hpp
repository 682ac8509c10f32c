#pragma once

#include "engine/scene/behaviour.hpp"

/// Fades a row of pictures in and out, on real time, and then loads the next scene.
class Splash : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, timebetweensplash)
    SCENE_LIST_AS(QQuickItem, SplashScreen, splashScreen)
    SCENE_VALUE(QString, scenetoload)

public:
    /// A tap: on to the next picture, or from the last one to the next scene.
    Q_INVOKABLE void skip();

private:
    void onStart() override;
    void onDestroy() override;
    Task LoadScreens();
    bool isAtLastScreen() const { return currScreenIdx >= SplashScreen.size() - 1; }

    int currScreenIdx = 0;
};
