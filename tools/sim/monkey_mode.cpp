#include "monkey.hpp"

namespace {

constexpr int stepsPerWalk = 2000;
/// A monkey that is trapped stays trapped, so looking for the way out now and then finds every trap.
constexpr int stepsBetweenWaysHome = 400;

Seconds walkAtRandom(const Run& run) {
    Monkey monkey(run);
    try {
        for (int step = 1; step <= stepsPerWalk; ++step) {
            monkey.step();
            if (step % stepsBetweenWaysHome == 0)
                monkey.goHome();
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what() + ("\n  after: " + monkey.story()).toStdString());
    }
    return monkey.elapsed();
}

const Mode monkeyMode(
    "monkey", [](const Run& run) { return run.humans == 1 && !run.hasFaults; }, walkAtRandom);

} // namespace
