// Thread numbers and the thread start and end hooks. See threads.h.
#include "platform/rt/threads.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace dh::rt {

namespace {

struct HookPair {
    int id;
    std::string name;
    ThreadHook start;
    ThreadHook end;
};

std::mutex g_hooksMutex;
std::vector<std::shared_ptr<HookPair>> g_hooks;  // registration order
int g_nextHookId = 1;

std::atomic<int> g_nextThreadNumber{2};
thread_local int t_number = 0;
// The pairs whose start hook ran in this thread, in the order they ran.
thread_local std::vector<std::shared_ptr<HookPair>> t_started;

bool isProcessMainThread() {
    return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
}

std::vector<std::shared_ptr<HookPair>> hooksSnapshot() {
    std::lock_guard lock(g_hooksMutex);
    return g_hooks;
}

// Runs the start hooks of every registered pair not yet started in this
// thread. Stops at the first hook that throws and rethrows its exception.
void runStartHooks() {
    for (auto& h : hooksSnapshot()) {
        bool done = false;
        for (auto& s : t_started)
            if (s == h) done = true;
        if (done) continue;
        if (h->start) h->start();
        t_started.push_back(h);
    }
}

// Runs the end hooks of the started pairs in reverse; all of them run, the
// first exception is returned.
std::exception_ptr runEndHooks() {
    std::exception_ptr first;
    while (!t_started.empty()) {
        auto h = t_started.back();
        t_started.pop_back();
        try {
            if (h->end) h->end();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    return first;
}

void reportDetached(const std::exception_ptr& e, int number) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        std::cerr << "thread " << number << " ended with an error: " << ex.what() << '\n';
    } catch (...) {
        std::cerr << "thread " << number << " ended with an unknown error\n";
    }
}

}  // namespace

struct ThreadHandle::State {
    int number = 0;
    std::thread thread;
    std::mutex m;
    std::exception_ptr error;
    bool detached = false;
};

int threadNumber() {
    if (t_number == 0)
        t_number = isProcessMainThread() ? 1 : g_nextThreadNumber.fetch_add(1);
    return t_number;
}

int addThreadHooks(std::string name, ThreadHook start, ThreadHook end) {
    std::lock_guard lock(g_hooksMutex);
    int id = g_nextHookId++;
    g_hooks.push_back(std::make_shared<HookPair>(HookPair{id, std::move(name), std::move(start), std::move(end)}));
    return id;
}

void removeThreadHooks(int id) {
    std::lock_guard lock(g_hooksMutex);
    std::erase_if(g_hooks, [id](const auto& h) { return h->id == id; });
}

void runThreadStartHooksForMainThread() {
    threadNumber();
    runStartHooks();
}

void runThreadEndHooksForMainThread() {
    if (auto e = runEndHooks()) std::rethrow_exception(e);
}

ThreadHandle::ThreadHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
ThreadHandle::ThreadHandle(ThreadHandle&&) noexcept = default;

ThreadHandle& ThreadHandle::operator=(ThreadHandle&& o) noexcept {
    if (this != &o) {
        if (joinable()) detach();
        state_ = std::move(o.state_);
    }
    return *this;
}

ThreadHandle::~ThreadHandle() {
    if (joinable()) detach();
}

int ThreadHandle::number() const {
    return state_ ? state_->number : 0;
}

bool ThreadHandle::joinable() const {
    return state_ && state_->thread.joinable();
}

void ThreadHandle::join() {
    if (!joinable()) throw std::logic_error("thread is not joinable");
    state_->thread.join();
    std::exception_ptr e;
    {
        std::lock_guard lock(state_->m);
        e = std::exchange(state_->error, nullptr);
    }
    if (e) std::rethrow_exception(e);
}

void ThreadHandle::detach() {
    if (!joinable()) throw std::logic_error("thread is not joinable");
    std::exception_ptr e;
    {
        std::lock_guard lock(state_->m);
        state_->detached = true;
        e = std::exchange(state_->error, nullptr);
    }
    state_->thread.detach();
    // The thread had already finished with an error nobody will join for.
    if (e) reportDetached(e, state_->number);
}

ThreadHandle startThread(std::function<void()> body) {
    auto state = std::make_shared<ThreadHandle::State>();
    threadNumber();  // the launching thread takes its number before the new one
    state->number = g_nextThreadNumber.fetch_add(1);
    // The thread keeps the state alive: the handle may be gone before it ends.
    state->thread = std::thread([state, body = std::move(body)]() mutable {
        t_number = state->number;
        std::exception_ptr error;
        try {
            runStartHooks();
            body();
        } catch (...) {
            error = std::current_exception();
        }
        if (auto e = runEndHooks(); e && !error) error = e;
        body = nullptr;  // the body's captures are released in this thread
        if (error) {
            std::lock_guard lock(state->m);
            if (state->detached)
                reportDetached(error, state->number);
            else
                state->error = error;
        }
    });
    return ThreadHandle(std::move(state));
}

}  // namespace dh::rt
