/*
 * Hosts the World's stage in a window, centred and as large as fits. Each change of size or screen
 * fits it again. Window events run inside a World::Scope, and keys that no focused item takes go
 * on to the World. The World is held by reference and still used in the destructor, so it must
 * outlive the window.
 */
#include "engine/scene/game_window.hpp"

#include "engine/scene/raster_item.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/world.hpp"

#include <QDir>
#include <QScreen>

namespace {

constexpr QRgb letterboxColour = 0x120d33;
constexpr double maxShareOfScreen = 0.92;

// A raster item's pixel size follows the stage's scale, which changes no item's own geometry, so
// each has to be told.
void renderAgain(QQuickItem* item) {
    if (qobject_cast<RasterItem*>(item))
        item->update();
    for (QQuickItem* child : item->childItems())
        renderAgain(child);
}

} // namespace

void GameWindow::chooseRenderer() {
    // Raster items are rendered from the World while the scene graph is built, so that stays on the main
    // thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Without a GPU, Qt's own software renderer is far lighter than emulated OpenGL.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !QDir("/dev/dri").exists())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

GameWindow::GameWindow(World& world) : world_(world) {
    setColor(letterboxColour);
    setMinimumSize((Scenes::designSize / 2).toSize());
    // With 1000 units of height free and a design 1840 high, room is 0.5; the min below keeps a
    // large screen from enlarging the window past its design size.
    const double room = screen()->availableSize().height() * maxShareOfScreen / Scenes::designSize.height();
    resize((Scenes::designSize * std::min(room, 1.0)).toSize());

    QQuickItem* stage = world_.scenes().stage();
    stage->setTransformOrigin(QQuickItem::TopLeft);
    stage->setClip(true);
    stage->setParentItem(contentItem());
    fitStage();
    connect(this, &QWindow::widthChanged, this, &GameWindow::fitStage);
    connect(this, &QWindow::heightChanged, this, &GameWindow::fitStage);
    connect(this, &QWindow::screenChanged, this, &GameWindow::fitStage);
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { world_.setPaused(state == Qt::WindowMinimized); });
}

GameWindow::~GameWindow() {
    world_.scenes().stage()->setParentItem(nullptr);
}

void GameWindow::fitStage() {
    // A 100 by 200 design in a 300 by 400 window becomes 200 by 400: scale 2, with 50 free on
    // either side.
    const QSizeF fitted = Scenes::designSize.scaled(size(), Qt::KeepAspectRatio);
    QQuickItem* stage = world_.scenes().stage();
    stage->setScale(fitted.width() / Scenes::designSize.width());
    stage->setPosition(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2).toPoint());
    renderAgain(stage);
}

bool GameWindow::event(QEvent* event) {
    const World::Scope scope(world_);
    if (event->type() == QEvent::Close)
        world_.quit();
    return QQuickWindow::event(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const auto key = event->key() == Qt::Key_Back ? Qt::Key_Escape : static_cast<Qt::Key>(event->key());
    // Escape passes by the focused item and goes straight to the World; other keys stop here if a
    // focused item accepts them.
    if (key != Qt::Key_Escape) {
        QQuickWindow::keyPressEvent(event);
        if (activeFocusItem() && event->isAccepted())
            return;
    }
    if (!event->isAutoRepeat())
        world_.pressKey(key);
}
