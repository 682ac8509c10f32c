#pragma once

#include <QQuickWindow>

class World;

/// Shows a `World`'s stage, scaled to fit, and tells it of keys, minimising and closing.
class GameWindow final : public QQuickWindow {
public:
    /// To be called before the application object is made.
    static void chooseRenderer();

    explicit GameWindow(World& world);
    ~GameWindow() override;

private:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void fitStage();

    World& world_;
};
