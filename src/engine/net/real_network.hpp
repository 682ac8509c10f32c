/*
 * Declares the `Network` that works through Qt, with one access manager for each instance.
 */
#pragma once

#include "engine/net/network.hpp"

class QNetworkAccessManager;

/// Real sockets, on Qt's event loop.
class RealNetwork final : public Network {
public:
    RealNetwork();
    // Defined in the source file, where QNetworkAccessManager is complete, as the unique_ptr
    // needs.
    ~RealNetwork() override;

    bool isReachable() const override;
    Subscription send(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    HttpResponse sendBlocking(const HttpRequest& request) override;
    std::unique_ptr<Socket> open(const QString& url, Socket::Events events) override;

private:
    std::unique_ptr<QNetworkAccessManager> http_;
};
