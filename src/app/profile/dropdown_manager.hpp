#pragma once

#include "engine/scene/behaviour.hpp"

/// The country picker of the profile screen, and the player's flag wherever the menu shows it.
class DropdownManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, country_picture)
    SCENE_REF(QQuickItem, c_image)
    SCENE_REF(QQuickItem, txtcounterName)
    SCENE_REF(QQuickItem, countryScrollRect)
    /// The rows' countries: none until the list is first opened.
    Q_PROPERTY(QStringList flags MEMBER flags_ NOTIFY flagsChanged)
    Q_PROPERTY(QString countryName MEMBER countryName_ NOTIFY countryChanged)

public:
    /// Null outside the menu.
    static DropdownManager* SharedInstance() { return World::current().find<DropdownManager>(); }

    Q_INVOKABLE void ActivateDropDown();
    Q_INVOKABLE void ClickOnCountry(const QString& c_name);
    void UpdateCountry();

signals:
    void flagsChanged();
    void countryChanged();

private:
    void showName(const QString& country);

    QStringList flags_;
    QString countryName_;
};
