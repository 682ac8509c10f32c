#pragma once

#include "engine/scene/behaviour.hpp"

class FBholder : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static FBholder* SharedInstance() { return World::current().find<FBholder>(); }

    bool IsInitialized() const { return false; }
    void InitializeFB() {}
    void FBLoadPicUrl() {}

    bool IsFBPictureLoaded = false;
};
