#pragma once

#include "engine/scene/behaviour.hpp"
#include "platform/desktop/overlay_item.hpp"

/// Passes the choice made in a system overlay on to whoever showed it.
class OverlayChoice : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isModal MEMBER isModal_)

public:
    /// The first choice counts.
    Q_INVOKABLE void choose(const QString& choice) {
        if (const auto callback = std::exchange(chosen, nullptr))
            callback(choice);
    }

    std::function<void(const QString&)> chosen;

private:
    bool swallowsBackKey() override { return isModal_; }

    bool isModal_ = false;
};

/// A message with up to three buttons, one of which must be pressed.
class SystemDialog {
public:
    /// `answered` gets "positive", "negative" or "neutral".
    void show(const QString& message, const QString& positive, const QString& negative,
              const QString& neutral, std::function<void(const QString&)> answered) {
        QQuickItem* item = item_.show(
            {{"message", message}, {"positive", positive}, {"negative", negative}, {"neutral", neutral}});
        item->findChild<OverlayChoice*>()->chosen = [this, answered](const QString& button) {
            hide();
            answered(button);
        };
    }

    void hide() { item_.hide(); }

private:
    OverlayItem item_{"SystemDialogBox"};
};
