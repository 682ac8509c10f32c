#pragma once

#include "engine/scene/behaviour.hpp"

/// The form of the profile screen: the name field, the avatars' glow and the lists' arrows.
class UpdataUserProfile : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, lblName)
    SCENE_REF(QQuickItem, avatarList)
    SCENE_REF(QQuickItem, countryList)
    /// The avatars' sprites, by id.
    Q_PROPERTY(QStringList playersImage READ playersImage CONSTANT)
    Q_PROPERTY(int glow MEMBER glow_ NOTIFY glowChanged)

public:
    /// Null outside the menu.
    static UpdataUserProfile* SharedInstance() { return World::current().find<UpdataUserProfile>(); }

    void SetGlow();
    /// "up" scrolls the avatars up and "upc" the countries; any other name scrolls down.
    Q_INVOKABLE void handleArrowButtons(const QString& eventName);
    Q_INVOKABLE void handleCountryButton(const QString& eventName);

signals:
    void glowChanged();

private:
    void onEnable() override;
    static QStringList playersImage();

    int glow_ = 0;
};

/// Takes the choice of an avatar.
class ImageId : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Playerid(int Id);
};
