#pragma once

#include "engine/scene/behaviour.hpp"

/// When its scene starts, gives back the memory of the scenes before it. Only caches are emptied: a picture
/// that is in use stays on screen, and one that is needed again is rendered again.
class MemoryManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Evicts the sprites of every atlas whose texture name holds one of the fragments.
    static void RemoveUnusedTextures(const QStringList& extraTextureList);
    static bool CheckToRemove(const QString& objname, const QStringList& extraTextureList);

private:
    void onStart() override;
    Task removeUnusedAssets(QString levelToLoad);
};
