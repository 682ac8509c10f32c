#pragma once

#include "engine/time/duration.hpp"

#include <QString>

/// How much one member may have another client answer. Answers are larger than requests and count against the
/// answering client's rate at the relay, so without this a member could have the master dropped for flooding.
class RequestAllowance {
public:
    /// False for a request that is to be ignored.
    bool spend(int code, const QString& payload, Seconds now);

private:
    double spent_ = 0;
    Seconds lastAsked_{};
};
