#pragma once

#include "engine/scene/behaviour.hpp"

/// A bench for the queue of the weighted dice: every press of Space fills one and draws from it. Unlike a
/// seat's, it fills the wow faces in first and never rounds up.
class RandomValueGenerator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QList<int>, wownumber)
    SCENE_VALUE(int, selectPercentage)
    Q_PROPERTY(QList<int> probabilityMatrixList MEMBER probabilityMatrixList NOTIFY filled)

public:
    Q_INVOKABLE void runTrial();

    QList<int> probabilityMatrixList;

signals:
    void filled(int drawnSlot);

private:
    void onKey(Qt::Key key) override;
    int fillValues(const QList<int>& number, int percent);
    void share(const QList<int>& faces, int places);

    QList<int> probabilityMatrix;
    QList<int> remainingNumbers; ///< Grows by 1 to 6 with every trial, so each entry's share shrinks.
};
