#pragma once

#include "engine/world.hpp"

/// This form is private to its `World`; the desktop's own comes from `installSystemServices`.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual QString text() const { return text_; }
    virtual void setText(const QString& text) { text_ = text; }

private:
    QString text_;
};

/// The current `World`'s clipboard.
inline Clipboard& clipboard() {
    return World::current().local<Clipboard>();
}
