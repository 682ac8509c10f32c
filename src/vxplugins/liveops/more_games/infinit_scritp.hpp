#pragma once

#include "engine/scene/behaviour.hpp"
#include "vxplugins/liveops/more_games/loop_script.hpp"

namespace VXMoreGames {

/// Puts a `LoopScript` into a scene, which passes its scroll view's events on. They count from the start on.
class InfinitScritp : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, m_container)
    Q_PROPERTY(int objSize MEMBER _objSize)

public:
    Q_INVOKABLE void OnBeginDrag() { passOn(&LoopScript::OnBeginDrag); }
    Q_INVOKABLE void OnDrag() { passOn(&LoopScript::OnDrag); }
    Q_INVOKABLE void OnEndDrag() { passOn(&LoopScript::OnEndDrag); }
    Q_INVOKABLE void OnValueChanged() { passOn(&LoopScript::OnValueChanged); }

private:
    void onStart() override { m_loop.emplace(m_container, _objSize); }
    void passOn(void (LoopScript::*handler)()) {
        if (m_loop)
            ((*m_loop).*handler)();
    }

    int _objSize = 185;
    std::optional<LoopScript> m_loop;
};

} // namespace VXMoreGames
