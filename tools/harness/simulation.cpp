#include "harness/simulation.hpp"

#include <QCoreApplication>
#include <QDir>

namespace {

// In memory where the machine allows it: simulated hours save the preferences thousands of times.
QString temporaryRoot() {
    return QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath();
}

} // namespace

Simulation::Simulation() : folder_(temporaryRoot() + "/ludo-XXXXXX") {}

SimulatedServer& Simulation::server() {
    return server_ ? *server_ : server_.emplace(internet_, serverHost, makeFolder());
}

QString Simulation::makeFolder() {
    QString path = folder_.filePath(QString::number(++folderCount_));
    if (!folder_.isValid() || !QDir().mkpath(path))
        throw std::runtime_error("cannot make a temporary folder");
    return path;
}

void Simulation::advance(Seconds time) {
    advanceUntil([] { return false; }, time);
}

bool Simulation::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
    const bool holds = clock_.advanceUntil(condition, limit);
    // No event loop runs here, so what QML has put off is done now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return holds;
}
