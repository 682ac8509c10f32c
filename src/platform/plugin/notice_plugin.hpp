#pragma once

#include <QString>

/// Toasts and dialogs that the system draws over the game.
class NoticePlugin {
public:
    virtual ~NoticePlugin() = default;

    /// `duration` is 0 for a short toast and 1 for a long one.
    virtual void showToast(const QString& text, int duration) = 0;
    /// An empty caption leaves its button out. Answers `receiver::dialogClicked` with "positive", "negative"
    /// or "neutral".
    virtual void showDialog(const QString& message, const QString& positive, const QString& negative,
                            const QString& neutral) = 0;
};
