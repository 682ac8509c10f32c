#pragma once

#include "engine/scene/behaviour.hpp"

/// On the key A, saves a picture to the data folder and posts it as a document.
class ImageUplaod : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// A PNG or JPEG file, by its path below assets/.
    SCENE_VALUE(QString, picture)
    SCENE_VALUE(QString, endpoint)

public:
    Q_INVOKABLE void upload() { startTask(post()); }

signals:
    /// `error` is empty after a success.
    void finished(const QString& error);

private:
    void onKey(Qt::Key key) override;
    Task post();
};
