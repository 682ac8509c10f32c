#pragma once

#include "engine/net/network.hpp"
#include "engine/time/task.hpp"

/// Sends a request from the current `World`. The answer, or a failure at the time-out, comes in a later
/// frame.
///
///     HttpRequest request{.url = url};
///     const HttpResponse response = co_await fetch(request);
Await<HttpResponse> fetch(const HttpRequest& request);
