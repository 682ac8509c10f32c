#include "engine/scene/qml_engines.hpp"

std::unique_ptr<QQmlEngine> QmlEngines::take() {
    if (idle_.empty())
        return nullptr;
    std::unique_ptr<QQmlEngine> engine = std::move(idle_.back());
    idle_.pop_back();
    return engine;
}

void QmlEngines::giveBack(std::unique_ptr<QQmlEngine> engine) {
    // What the scripts still hold goes now, while its `World` is current.
    engine->collectGarbage();
    engine->setParent(nullptr);
    idle_.push_back(std::move(engine));
}
