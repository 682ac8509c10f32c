#pragma once

#include "engine/scene/behaviour.hpp"

class ChatingHandller : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null outside the online board.
    static ChatingHandller* instane() { return World::current().find<ChatingHandller>(); }

    /// `from` is the sender as the transport vouches for it; a gift that names another is dropped.
    void showGift(const QString& /*giftMessage*/, int /*from*/) {}
};
