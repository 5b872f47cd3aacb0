// Thread numbers and the order of thread start and end hooks.
#include "platform/rt/threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

using dh::rt::startThread;
using dh::rt::threadNumber;

namespace {

// A log of hook calls from any thread.
struct Log {
    std::mutex m;
    std::vector<std::string> lines;
    void add(std::string s) {
        std::lock_guard lock(m);
        lines.push_back(std::move(s));
    }
    std::vector<std::string> take() {
        std::lock_guard lock(m);
        return std::exchange(lines, {});
    }
};

// Registers hook pairs for a test and removes them afterwards.
class ThreadsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (int id : ids) dh::rt::removeThreadHooks(id);
    }
    void addLogged(const std::string& name) {
        ids.push_back(dh::rt::addThreadHooks(
            name, [this, name] { log.add("start " + name); }, [this, name] { log.add("end " + name); }));
    }
    Log log;
    std::vector<int> ids;
};

TEST_F(ThreadsTest, MainThreadIsNumberOneAndOthersCountUp) {
    EXPECT_EQ(threadNumber(), 1);
    int seen1 = 0, seen2 = 0;
    auto t1 = startThread([&] { seen1 = threadNumber(); });
    auto t2 = startThread([&] { seen2 = threadNumber(); });
    t1.join();
    t2.join();
    EXPECT_GT(seen1, 1);
    EXPECT_EQ(seen1, t1.number());
    EXPECT_EQ(seen2, t2.number());
    EXPECT_GT(seen2, seen1);
    EXPECT_EQ(threadNumber(), 1);
}

TEST_F(ThreadsTest, HooksRunInOrderAroundTheBodyAndInReverseAtTheEnd) {
    addLogged("files");
    addLogged("managers");
    auto t = startThread([&] { log.add("body " + std::to_string(threadNumber())); });
    const std::string n = std::to_string(t.number());
    t.join();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"start files", "start managers", "body " + n,
                                                    "end managers", "end files"}));
}

TEST_F(ThreadsTest, EndHooksRunWhenTheBodyThrowsAndJoinRethrows) {
    addLogged("a");
    addLogged("b");
    auto t = startThread([] { throw std::runtime_error("body failed"); });
    EXPECT_THROW(
        {
            try {
                t.join();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "body failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"start a", "start b", "end b", "end a"}));
}

TEST_F(ThreadsTest, StartHookThatThrowsSkipsBodyAndLaterHooks) {
    addLogged("a");
    ids.push_back(dh::rt::addThreadHooks(
        "broken", [] { throw std::runtime_error("no start"); }, [this] { log.add("end broken"); }));
    addLogged("c");
    bool ran = false;
    auto t = startThread([&] { ran = true; });
    EXPECT_THROW(t.join(), std::runtime_error);
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"start a", "end a"}));
}

TEST_F(ThreadsTest, AllEndHooksRunWhenOneThrows) {
    addLogged("a");
    ids.push_back(dh::rt::addThreadHooks("broken", {}, [] { throw std::logic_error("end failed"); }));
    addLogged("c");
    auto t = startThread([] {});
    EXPECT_THROW(t.join(), std::logic_error);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"start a", "start c", "end c", "end a"}));
}

TEST_F(ThreadsTest, MainThreadRunsItsHooksExplicitlyAndOnlyOnce) {
    // Runs in a child process, so that the main-thread hooks of the libraries
    // linked into this test program are started and ended there only.
    auto child = [this] {
        addLogged("lib1");
        dh::rt::runThreadStartHooksForMainThread();
        addLogged("lib2");
        dh::rt::runThreadStartHooksForMainThread();  // only lib2 is new
        dh::rt::runThreadEndHooksForMainThread();
        dh::rt::runThreadEndHooksForMainThread();  // nothing left to end
        const std::vector<std::string> want{"start lib1", "start lib2", "end lib2", "end lib1"};
        std::exit(threadNumber() == 1 && log.take() == want ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ThreadsTest, RemovedHooksStillEndInThreadsThatStartedThem) {
    std::mutex gate;
    gate.lock();
    addLogged("a");
    auto t = startThread([&] { std::lock_guard wait(gate); });
    // The start hook may not have run yet; wait until it has.
    while (true) {
        {
            std::lock_guard lock(log.m);
            if (!log.lines.empty()) break;
        }
        std::this_thread::yield();
    }
    dh::rt::removeThreadHooks(ids.back());
    ids.pop_back();
    gate.unlock();
    t.join();
    auto t2 = startThread([] {});
    t2.join();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"start a", "end a"}));
}

TEST_F(ThreadsTest, ThreadLocalStateIsSeparatePerThread) {
    static thread_local int request = 0;  // stands for a per-thread global
    ids.push_back(dh::rt::addThreadHooks("reset", [] { request = 0; }, {}));
    request = 7;
    int seenA = -1, seenB = -1;
    auto a = startThread([&] {
        seenA = request;
        request = 1;
    });
    a.join();
    auto b = startThread([&] { seenB = request; });
    b.join();
    EXPECT_EQ(seenA, 0);
    EXPECT_EQ(seenB, 0);
    EXPECT_EQ(request, 7);
}

TEST_F(ThreadsTest, DroppedHandleLetsTheThreadFinishOnItsOwn) {
    addLogged("a");
    {
        auto t = startThread([] {});
        t.detach();
        EXPECT_FALSE(t.joinable());
    }
    { auto t = startThread([] {}); }  // destroyed without join
    // Both threads end on their own; wait until both end hooks have run.
    for (;;) {
        {
            std::lock_guard lock(log.m);
            if (std::count(log.lines.begin(), log.lines.end(), "end a") == 2) break;
        }
        std::this_thread::yield();
    }
    SUCCEED();
}

}  // namespace
