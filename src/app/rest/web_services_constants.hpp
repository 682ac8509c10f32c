/*
 * Holds the base address, which is read from the `World` options once, as the object is built.
 */
#pragma once

#include "engine/world.hpp"

class WebServicesConstants {
public:
    static WebServicesConstants& instance() { return World::current().local<WebServicesConstants>(); }

    void setApi() {}

    QString baseURL = World::current().options().serverUrl + "/zuduru/";
    QString socketBaseUrl;
};
