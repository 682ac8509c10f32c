#pragma once

#include "engine/localisation.hpp"
#include "engine/scene/behaviour.hpp"

/// The sign-in dialog: trades a name and a passphrase for a proof at the server's identity endpoint.
class SignInForm : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, problemText)
    Q_PROPERTY(bool isBusy MEMBER isBusy_ NOTIFY busyChanged)

public:
    Q_INVOKABLE void submit(const QString& name, const QString& passphrase);
    Q_INVOKABLE void cancel() { finish({}); }

    /// Gets the proof, which is empty when the player gave up. The dialog has closed by then.
    std::function<void(const QByteArray& proof)> finished;
    /// The proof that this device held before, if any: the server lets the device that holds one past the
    /// waits that others' wrong passphrases for the name have caused.
    QByteArray earlierProof;

signals:
    void busyChanged();

private:
    bool swallowsBackKey() override;
    Task signIn(QString name, QString passphrase);
    void setBusy(bool isBusy);
    void finish(const QByteArray& proof);

    bool isBusy_ = false;
};
