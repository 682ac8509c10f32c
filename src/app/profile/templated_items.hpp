#pragma once

#include "engine/scene/behaviour.hpp"

#include <QQmlComponent>

/// Places a copy of an advertisement in a container.
class InstantiateAd : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, adTemplate)
    SCENE_REF(QQuickItem, container)

public:
    static InstantiateAd* instance() { return World::current().find<InstantiateAd>(); }

    Q_INVOKABLE void createAd();
    /// Removes the copy that was made last.
    Q_INVOKABLE void DestroyAd();

private:
    QPointer<QQuickItem> adObj;
};

/// Fills its item with numbered copies of a dice-shop row, which has the property "diceName".
class PopulateGrid : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, prefab)
    SCENE_VALUE(int, numberToCreate)

private:
    void onStart() override;
};
