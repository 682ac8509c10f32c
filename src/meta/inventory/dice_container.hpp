/*
 * Holds the data side of the inventory's cards. One type describes a skin's look and is found by
 * its skin number; the other gathers the items of a card, which the inventory screen fills, shows
 * or hides according to the skin's state.
 */
#pragma once

#include "engine/scene/behaviour.hpp"

#include <QColor>

/// The look of one skin in the inventory. The pictures are sprite paths.
class DiceInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int diceType MEMBER DiceType REQUIRED)
    Q_PROPERTY(QString diceImage MEMBER DiceImage)
    Q_PROPERTY(QString containerBg MEMBER ContainerBg)
    Q_PROPERTY(QString designBg MEMBER DesignBg)
    Q_PROPERTY(QColor headingColor MEMBER HeadingColor)

public:
    // Compared with the numeric value of `eDiceType`, so the two must agree.
    int DiceType = 0;
    // An empty path leaves the card's own picture in place; the same goes for the two below.
    QString DiceImage;
    QString ContainerBg;
    QString DesignBg;
    QColor HeadingColor = Qt::white;
};

/// The parts of one entry of the inventory.
class DiceContainer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER Index)
    SCENE_REF_AS(QQuickItem, ContainerBg, containerBg)
    SCENE_REF_AS(QQuickItem, DiceImage, diceImage)
    SCENE_REF_AS(QQuickItem, DesignImage, designImage)
    SCENE_REF_AS(QQuickItem, DiceName, diceName)
    SCENE_REF_AS(QQuickItem, CoinPrice, coinPrice)
    SCENE_REF_AS(QQuickItem, DiceSelected, diceSelected)
    SCENE_REF_AS(QQuickItem, BuyButton, buyButton)
    SCENE_REF_AS(QQuickItem, SelectButton, selectButton)
    SCENE_REF_AS(QQuickItem, AdButton, adButton)
    SCENE_REF_AS(QQuickItem, AdCount, adCount)
    SCENE_REF_AS(QQuickItem, AdSlider, adSlider)
    SCENE_REF_AS(QQuickItem, RemTimer, remTimer)
    SCENE_REF_AS(QQuickItem, UnlockPeriod, unlockPeriod)
    SCENE_REF_AS(QQuickItem, Timer, timer)

public:
    // Cards can be left out of the list, so this may differ from the card's position.
    int Index = 0; ///< In the catalogue.
};
