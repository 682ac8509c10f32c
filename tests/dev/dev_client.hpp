#pragma once

#include "dev/dev_scenes.hpp"
#include "support/test_client.hpp"

/// The developer program, at one of its scenes.
class DevClient : public TestClient {
public:
    explicit DevClient(const QString& scene) : TestClient({.launch = launchDevScenes}) {
        tapWhenReady(scene);
        advance(100ms);
    }
};
