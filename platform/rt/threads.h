// Thread services of the runtime: thread numbers, and the start and end
// hooks through which libraries give every thread its own objects.
//
// Every window runs in an OS thread of its own, started with startThread.
// A library registers a pair of hooks once (addThreadHooks); every thread
// started with startThread then runs, before its body, the start hooks of
// all registered pairs in registration order, and after its body (also when
// the body or a start hook throws) the end hooks of the pairs whose start
// hook it ran, in the reverse order. A library that needs two steps at
// thread start and their undoing in reverse at thread end (make the thread's
// file instances, then its managers; destroy the managers, then release the
// files) registers two pairs, the first step first.
//
// The process's first thread (thread number 1) is not started by
// startThread: the program runs its hooks explicitly, with
// runThreadStartHooksForMainThread() once the libraries are loaded and
// runThreadEndHooksForMainThread() at shutdown. A hook that needs to treat
// thread 1 differently tests threadNumber() == 1.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace dh::rt {

// The running thread's number: 1 for the process's first (main) thread;
// 2, 3, ... for other threads, in the order in which they were started by
// startThread or first asked for their number. Numbers are never reused.
int threadNumber();

using ThreadHook = std::function<void()>;

// Registers a pair of hooks under a name (used in error reports). Either
// hook may be empty. Returns an id for removeThreadHooks. A pair registered
// while a thread runs does not run in that thread, except in thread 1 when
// runThreadStartHooksForMainThread is called (again) after the registration.
int addThreadHooks(std::string name, ThreadHook start, ThreadHook end);
// Removes a pair: threads started later do not run it. A thread that has
// already run its start hook still runs its end hook when it ends.
void removeThreadHooks(int id);

// Runs, in the calling thread, the start hooks it has not yet run, in
// registration order. Meant for thread 1 (the program's main thread) after
// the libraries have registered their hooks; calling it again runs only the
// pairs registered since. If a start hook throws, the exception propagates;
// the pairs started before it stay started.
void runThreadStartHooksForMainThread();
// Runs, in the calling thread, the end hooks of the pairs it has started, in
// reverse order, and forgets them. Every end hook runs even when one throws;
// the first exception is rethrown at the end.
void runThreadEndHooksForMainThread();

// A thread started by startThread. join() waits for it to finish and
// rethrows the exception that ended its body or a hook, if any. A handle
// that is destroyed without join() detaches the thread, which then runs to
// its end on its own (its exception is then written to stderr).
class ThreadHandle {
public:
    ThreadHandle() = default;
    ThreadHandle(ThreadHandle&&) noexcept;
    ThreadHandle& operator=(ThreadHandle&&) noexcept;
    ThreadHandle(const ThreadHandle&) = delete;
    ThreadHandle& operator=(const ThreadHandle&) = delete;
    ~ThreadHandle();

    // The thread's number (known as soon as startThread returns); 0 for an
    // empty handle.
    int number() const;
    bool joinable() const;
    void join();
    void detach();

    struct State;

private:
    explicit ThreadHandle(std::shared_ptr<State> s);
    std::shared_ptr<State> state_;
    friend ThreadHandle startThread(std::function<void()> body);
};

// Starts body in a new OS thread (default stack size of the system) that
// takes the next thread number, runs the start hooks, the body and the end
// hooks. If a start hook throws, the body does not run, the end hooks of the
// pairs already started still run, and join() rethrows the hook's exception.
ThreadHandle startThread(std::function<void()> body);

}  // namespace dh::rt
