#pragma once

#include "engine/scene/behaviour.hpp"
#include "meta/wheel/stored_timestamp.hpp"
#include "platform/time/unbiased_time.hpp"

/// A stored timer of twelve hours that shows nothing. No shipped scene has one.
class SetTimerForNotification : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int totalSec = 43200;

    /// Goes on with the stored timer.
    void CallNotificationStart() { end_ = ReadTimestamp(key, unbiasedNow()); }
    void StartTimer() {
        end_ = unbiasedNow().addSecs(totalSec);
        WriteTimestamp(key, end_);
    }
    qint64 remainingSeconds() const { return std::max<qint64>(unbiasedNow().secsTo(end_), 0); }

private:
    void onPause(bool paused) override {
        if (paused)
            onQuit();
        else
            end_ = ReadTimestamp(key, unbiasedNow().addSecs(60));
    }
    void onQuit() override {
        if (end_.isValid())
            WriteTimestamp(key, end_);
    }

    static constexpr auto key = "notifyunbiasedTimer";

    QDateTime end_;
};
