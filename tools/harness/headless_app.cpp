/*
 * Sets up a Qt application that draws offscreen in software, with an animation driver that moves
 * only when it is stepped. The constructor installs the driver and records the object in
 * `application`, through which `engines()` finds the shared engines. `runAnimations()` looks the
 * driver up by its name among the application's children, so it needs a living `HeadlessApp`.
 */
#include "harness/headless_app.hpp"

#include <QAnimationDriver>

namespace {

constexpr auto driverName = "manualAnimations";

HeadlessApp* application = nullptr;

class ManualAnimations final : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;

    qint64 elapsed() const override { return elapsed_; }
    void step(int milliseconds) {
        elapsed_ += milliseconds;
        advanceAnimation();
    }

private:
    // Qt counts a driver's time from its last start.
    void start() override {
        elapsed_ = 0;
        QAnimationDriver::start();
    }

    qint64 elapsed_ = 0;
};

} // namespace

HeadlessApp::HeadlessApp(int& argc, char** argv) {
    // Qt reads the platform while the application is constructed, so this must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    auto* driver = new ManualAnimations(app_.get());
    driver->setObjectName(driverName);
    driver->install();
    application = this;
}

HeadlessApp::~HeadlessApp() {
    // Qt restarts its own timer when a running driver goes, which it can no longer do once the application
    // has.
    delete app_->findChild<QAnimationDriver*>(driverName);
    engines_.reset();
    application = nullptr;
}

QmlEngines* HeadlessApp::engines() {
    return application ? application->engines_.get() : nullptr;
}

void HeadlessApp::runAnimations(int milliseconds) {
    constexpr int stepLength = 50;
    auto* driver = static_cast<ManualAnimations*>(qGuiApp->findChild<QAnimationDriver*>(driverName));
    // 120 ms are played as steps of 50, 50 and 20. Posted events go out before each step, so that
    // animations they start take part in it.
    for (int time = 0; time < milliseconds; time += stepLength) {
        QCoreApplication::sendPostedEvents();
        if (driver->isRunning())
            driver->step(std::min(stepLength, milliseconds - time));
    }
}
