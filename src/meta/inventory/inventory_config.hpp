#pragma once

#include "engine/world.hpp"

class InventoryConfig {
public:
    static InventoryConfig& instance() { return World::current().local<InventoryConfig>(); }

    void ReadDataFromPlugin() {}
};
