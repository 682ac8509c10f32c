/*
 * Accepts the client's connection on loopback, sends it what the test dictates and queues what it
 * says in order of arrival.
 */
#pragma once

#include <QWebSocket>
#include <QWebSocketServer>

/// A match server for one client, which says what the test tells it to.
class ScriptedMatchServer {
public:
    ScriptedMatchServer() {
        // No port is given, so the system picks a free one, which baseUrl() reports.
        listener_.listen(QHostAddress::LocalHost);
        QObject::connect(&listener_, &QWebSocketServer::newConnection, [this] {
            // A reconnecting client replaces the previous socket; requests are kept.
            client_.reset(listener_.nextPendingConnection());
            path = client_->requestUrl().path();
            QObject::connect(client_.get(), &QWebSocket::textMessageReceived,
                             [this](const QString& text) { requests.append(text); });
        });
    }

    QString baseUrl() const { return listener_.serverUrl().toString() + '/'; }
    void say(const QString& text) { client_->sendTextMessage(text); }
    // Cuts the connection without a closing handshake.
    void dropClient() { client_->abort(); }

    QString path;
    QStringList requests;

private:
    QWebSocketServer listener_{{}, QWebSocketServer::NonSecureMode};
    std::unique_ptr<QWebSocket> client_;
};
