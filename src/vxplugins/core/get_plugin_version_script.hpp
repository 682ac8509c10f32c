#pragma once

#include "engine/scene/behaviour.hpp"
#include "platform/ads/ad_networks.hpp"

/// Shows the version of the advertising SDK's plugin in a label.
class GetPluginVersionScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(QQuickItem, Text, pluginVersionText)

private:
    void onStart() override {
        if (auto* sdk = world().service<IronSourceSdk>())
            setText(Text, sdk->pluginVersion());
    }
};
