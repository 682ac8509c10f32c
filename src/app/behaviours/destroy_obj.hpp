#pragma once

#include "engine/scene/behaviour.hpp"

/// What a button, or the end of an animation, can ask for.
class DestroyObj : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void destroyObject() { destroyItem(item()); }
    Q_INVOKABLE void disableParent() { setActive(item()->parentItem(), false); }
    /// Ends the background animation that shows, which starts the other.
    Q_INVOKABLE void disabledUptop();
    /// Reopens a closed wheel, unless the spin that a video grants has been had.
    Q_INVOKABLE void AgainShowSpin();
};
