/*
 * Abstract interface for starting location updates; the call itself returns nothing.
 */
#pragma once

class LocationPlugin {
public:
    virtual ~LocationPlugin() = default;

    virtual void startLocationUpdates() = 0;
};
