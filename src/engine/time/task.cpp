/*
 * Runs coroutine tasks step by step, from one wait to the next. Each step goes through
 * TaskRun::resume(), which hands errors to the world's guard and drops a task that has ended or
 * was stopped.
 */
#include "engine/time/task.hpp"

#include "engine/world.hpp"

TaskRun::TaskRun(World& world, std::string name, Task task)
    : world(world), name(std::move(name)), task(std::move(task)) {}

void TaskRun::resume(std::coroutine_handle<> point) {
    world.guard([&] {
        isInStep = true;
        point.resume();
        isInStep = false;
        // Copied before reset() destroys the promise that holds it. `point` may belong to an inner
        // task, while the error and the end are read from the outermost.
        const std::exception_ptr error = task->handle_.promise().error;
        if (isStopped || task->handle_.done())
            task.reset();
        if (error)
            std::rethrow_exception(error);
    });
}

void TaskRunner::start(std::string name, Task task) {
    std::erase_if(runs_, [](const auto& run) { return !run->task; });
    const auto handle = task.handle_;
    const auto run = std::make_shared<TaskRun>(world_, std::move(name), std::move(task));
    handle.promise().run = run.get();
    // Listed before its first step, so the task can already be found and stopped by name.
    runs_.push_back(run);
    run->resume(handle);
}

void TaskRunner::stopIf(const std::function<bool(const TaskRun&)>& matches) {
    // Works on a copy, as destroying a coroutine runs destructors that may start other tasks.
    for (const auto& run : std::vector(runs_)) {
        if (!matches(*run))
            continue;
        run->isStopped = true;
        // A coroutine must not be destroyed while it runs; resume() does it after the step.
        if (!run->isInStep)
            run->task.reset();
    }
}

void TaskRunner::stop(std::string_view name) {
    stopIf([name](const TaskRun& run) { return run.name == name; });
}

void TaskRunner::stopAll() {
    stopIf([](const TaskRun&) { return true; });
}

bool TaskRunner::isRunning(std::string_view name) const {
    return std::ranges::any_of(
        runs_, [name](const auto& run) { return run->task && !run->isStopped && run->name == name; });
}

Await<Seconds> wait(Seconds delay, TimeBase base) {
    return Await<Seconds>([delay, base](Await<Seconds>::Done done) {
        FrameLoop& loop = World::current().loop();
        // Gives the time that really passed, which can be longer than the delay.
        return loop.after(delay, base, [&loop, base, began = loop.now(base), done = std::move(done)] {
            done(loop.now(base) - began);
        });
    });
}

Await<Seconds> waitRealTime(Seconds delay) {
    return wait(delay, TimeBase::Real);
}

Await<Seconds> nextFrame(TimeBase base) {
    return wait(0s, base);
}
