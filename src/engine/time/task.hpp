#pragma once

#include "engine/time/frame_loop.hpp"

#include <coroutine>
#include <exception>
#include <vector>

class World;
struct TaskRun;

template <class T>
struct TaskResult {
    void return_value(T result) { value.emplace(std::move(result)); }
    // Set before the coroutine ends, unless it threw, which the awaiter checks first.
    T take() { return std::move(*value); } // NOLINT(bugprone-unchecked-optional-access)
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void take() {}
};

/// A coroutine that does nothing until it is started by a `TaskRunner` or awaited by another task.
///
/// A task outlives the call that made it, so it takes its arguments by value, and is never a lambda with
/// captures.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : TaskResult<T> {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
            std::coroutine_handle<> caller;
        };

        TaskOf get_return_object() {
            return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
        void unhandled_exception() { error = std::current_exception(); }

        TaskRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    TaskOf(TaskOf&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~TaskOf() {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle_.promise().run = caller.promise().run;
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().error)
            std::rethrow_exception(handle_.promise().error);
        return handle_.promise().take();
    }

private:
    friend struct TaskRun;
    friend class TaskRunner;
    explicit TaskOf(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

using Task = TaskOf<void>;

/// One started task with all that it awaits.
struct TaskRun : std::enable_shared_from_this<TaskRun> {
    TaskRun(World& world, std::string name, Task task);
    void resume(std::coroutine_handle<> point);

    World& world;
    std::string name;
    std::optional<Task> task; ///< Empty once the task has ended.
    bool isInStep = false;
    bool isStopped = false;
};

/// Owns running tasks, and ends them when it goes.
class TaskRunner {
public:
    explicit TaskRunner(World& world) : world_(world) {}
    TaskRunner(const TaskRunner&) = delete;
    ~TaskRunner() { stopAll(); }

    /// Runs the task up to its first wait. Several tasks may share a name.
    void start(std::string name, Task task);
    /// Stops every task of that name. One that stops itself runs on until its next wait.
    void stop(std::string_view name);
    void stopAll();
    bool isRunning(std::string_view name) const;

private:
    void stopIf(const std::function<bool(const TaskRun&)>& matches);

    World& world_;
    std::vector<std::shared_ptr<TaskRun>> runs_;
};

/// Awaits a callback: `begin` gets the function to call, later and at most once, with the result.
/// Its `Subscription` is dropped when the task is stopped.
template <class T>
class [[nodiscard]] Await {
public:
    using Done = std::function<void(T)>;

    explicit Await(std::function<Subscription(Done)> begin) : begin_(std::move(begin)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> point) {
        pending_ = begin_([this, point, weakRun = point.promise().run->weak_from_this()](T result) {
            if (const auto run = weakRun.lock(); run && run->task) {
                result_.emplace(std::move(result));
                run->resume(point);
            }
        });
    }
    // The callback sets the result before it resumes the task, and nothing else resumes it.
    T await_resume() { return std::move(*result_); } // NOLINT(bugprone-unchecked-optional-access)

private:
    std::function<Subscription(Done)> begin_;
    std::optional<T> result_;
    Subscription pending_;
};

/// Each of these gives the time that has passed.
Await<Seconds> wait(Seconds delay, TimeBase base = TimeBase::Game);
Await<Seconds> waitRealTime(Seconds delay);
Await<Seconds> nextFrame(TimeBase base = TimeBase::Game);
