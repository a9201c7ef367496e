#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "memory/HugeAllocation.h"
#include "memory/NewHandler.h"
#include "support/AssertionCapture.h"

namespace kav::memory {
namespace {

using kav::test::failingAllocation;

enum class Outcome { Frees, Throws };

// Every handler call in order, by name, and what the new-handler was while
// the handler ran.
struct CallLog {
    std::mutex mutex;
    std::string order;
    std::vector<std::new_handler> installedDuringCalls;
};

// A handler that answers from a script: the n-th call has the n-th outcome,
// calls past the end repeat the last one.
class ScriptedHandler : public NewHandler {
public:
    ScriptedHandler(char name, bool tryNextOnFailure, std::vector<Outcome> script, CallLog& log)
        : NewHandler(tryNextOnFailure), _name(name), _script(std::move(script)), _log(log) {}
    ~ScriptedHandler() override { removeHandler(this); }

    void freeMemory() override {
        const Outcome outcome = _script[std::min(_calls, _script.size() - 1)];
        ++_calls;
        {
            std::lock_guard<std::mutex> lock(_log.mutex);
            _log.order += _name;
            _log.installedDuringCalls.push_back(std::get_new_handler());
        }
        if (outcome == Outcome::Throws) {
            throw std::bad_alloc();
        }
    }

    size_t calls() const { return _calls; }

private:
    char _name;
    std::vector<Outcome> _script;
    size_t _calls = 0;
    CallLog& _log;
};

std::atomic<int> g_unresolvedCalls{0};
void countUnresolved() { ++g_unresolvedCalls; }

std::atomic<int> g_formerCalls{0};
void formerHandler() {
    ++g_formerCalls;
    throw std::bad_alloc();
}

class NewHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_unresolvedCalls = 0;
        g_formerCalls = 0;
        _previous = std::set_new_handler(nullptr);
        NewHandler::setUnresolvedMemoryAllocation(&countUnresolved);
    }
    void TearDown() override {
        NewHandler::setUnresolvedMemoryAllocation(nullptr);
        std::set_new_handler(_previous);
    }

private:
    std::new_handler _previous = nullptr;
};

struct ChainCase {
    const char* name;
    bool olderFlag;  // handler A, registered first
    std::vector<Outcome> olderScript;
    bool newerFlag;  // handler B, registered second
    std::vector<Outcome> newerScript;
    const char* order;
    int unresolvedCalls;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

const ChainCase kChainCases[] = {
    // B without the flag ends the run at once: A is never asked.
    {"ThrowWithoutFlagEndsTheRun", true, {Outcome::Throws}, false, {Outcome::Throws}, "B", 1},
    // With the flag the run goes on to the older handler.
    {"ThrowWithFlagGoesOn", true, {Outcome::Throws}, true, {Outcome::Throws}, "BA", 1},
    // A success makes operator new retry; the second run frees nothing.
    {"SuccessRetries", true, {Outcome::Frees, Outcome::Throws}, true, {Outcome::Throws}, "BABA", 1},
    // Every handler is asked, also after one has succeeded.
    {"AllAskedAfterSuccess",
     true,
     {Outcome::Frees, Outcome::Throws},
     true,
     {Outcome::Frees, Outcome::Throws},
     "BABA",
     1},
};

class NewHandlerChainTest : public NewHandlerTest,
                            public ::testing::WithParamInterface<ChainCase> {};

TEST_P(NewHandlerChainTest, FailingAllocationRunsTheHandlersNewestFirst) {
    const ChainCase& c = GetParam();
    CallLog log;
    ScriptedHandler older('A', c.olderFlag, c.olderScript, log);
    ScriptedHandler newer('B', c.newerFlag, c.newerScript, log);
    EXPECT_THROW(failingAllocation(), std::bad_alloc);
    EXPECT_EQ(log.order, c.order);
    EXPECT_EQ(g_unresolvedCalls.load(), c.unresolvedCalls);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewHandlerChainTest, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewHandlerTest, FormerNewHandlerRunsDuringTheRunAndComesBackAfterTheLastHandler) {
    std::set_new_handler(&formerHandler);
    CallLog log;
    {
        ScriptedHandler handler('A', true, {Outcome::Throws}, log);
        EXPECT_EQ(std::get_new_handler(), &NewHandler::tryFreeMemory);
        { ScriptedHandler second('B', true, {Outcome::Throws}, log); }
        // The chain stays installed while one handler is left.
        EXPECT_EQ(std::get_new_handler(), &NewHandler::tryFreeMemory);

        EXPECT_THROW(failingAllocation(), std::bad_alloc);
        // Nothing was freed, so the allocation went on to the former handler.
        EXPECT_EQ(g_formerCalls.load(), 1);
        EXPECT_EQ(log.order, "A");
        // While the handler ran, a failing allocation would have gone to the
        // former handler instead of entering the chain again.
        ASSERT_EQ(log.installedDuringCalls.size(), 1u);
        EXPECT_EQ(log.installedDuringCalls[0], &formerHandler);
        EXPECT_EQ(std::get_new_handler(), &NewHandler::tryFreeMemory);
    }
    EXPECT_EQ(std::get_new_handler(), &formerHandler);
}

TEST_F(NewHandlerTest, HandlerThatFreesNothingCannotMakeAnAllocationLoopForEver) {
    CallLog log;
    ScriptedHandler idle('A', true, {Outcome::Frees}, log);
    EXPECT_THROW(failingAllocation(), std::bad_alloc);
    EXPECT_GT(idle.calls(), 1u);
    EXPECT_LE(idle.calls(), 64u);
    EXPECT_EQ(g_unresolvedCalls.load(), 0);
    // The limit starts again for the next allocation.
    const size_t before = idle.calls();
    EXPECT_THROW(failingAllocation(), std::bad_alloc);
    EXPECT_EQ(idle.calls() - before, before);
}

TEST_F(NewHandlerTest, CallOurHandlersReportsWhetherAnythingWasFreed) {
    CallLog log;
    ScriptedHandler older('A', true, {Outcome::Frees, Outcome::Throws, Outcome::Throws}, log);
    ScriptedHandler newer('B', false, {Outcome::Throws, Outcome::Throws, Outcome::Frees}, log);
    // B throws without its flag: the run ends there and nothing counts.
    EXPECT_FALSE(NewHandler::callOurHandlers());
    EXPECT_EQ(g_unresolvedCalls.load(), 1);
    EXPECT_THROW(NewHandler::callOurHandlersUnlocked(), std::bad_alloc);
    EXPECT_EQ(g_unresolvedCalls.load(), 2);
    // B frees: success, and A is still asked.
    EXPECT_TRUE(NewHandler::callOurHandlers());
    EXPECT_EQ(log.order, "BBBA");
    EXPECT_EQ(g_unresolvedCalls.load(), 2);
}

TEST_F(NewHandlerTest, RunWithoutHandlersIsReportedAndLeavesTheNewHandlerAlone) {
    std::set_new_handler(&formerHandler);
    {
        kav::test::ExpectAssertion own("handler == ownHandler");
        kav::test::ExpectAssertion none("\"false\"");
        EXPECT_FALSE(NewHandler::callOurHandlers());
        EXPECT_EQ(own.count(), 1);
        EXPECT_EQ(none.count(), 1);
    }
    EXPECT_EQ(std::get_new_handler(), &formerHandler);
    EXPECT_EQ(g_unresolvedCalls.load(), 1);
}

// An allocator used by a handler may itself ask the chain for memory (the
// paging allocator does when a lock fails). That nested request must not
// wait for the run it is part of.
class ReenteringHandler : public NewHandler {
public:
    ReenteringHandler() : NewHandler(true) {}
    ~ReenteringHandler() override { removeHandler(this); }
    void freeMemory() override { nestedResults.push_back(NewHandler::callOurHandlers()); }
    std::vector<bool> nestedResults;
};

TEST_F(NewHandlerTest, HandlerThatAsksTheChainAgainGetsFalseInsteadOfADeadlock) {
    ReenteringHandler handler;
    EXPECT_TRUE(NewHandler::callOurHandlers());
    EXPECT_EQ(handler.nestedResults, std::vector<bool>{false});
}

// The chain's mutex is not held while handlers run: a second thread can run
// the handlers while the first run is still inside a handler.
class WaitingHandler : public NewHandler {
public:
    WaitingHandler() : NewHandler(true) {}
    ~WaitingHandler() override { removeHandler(this); }

    void freeMemory() override {
        if (_calls.fetch_add(1) == 0) {
            firstCallStarted.set_value();
            otherRunFinished =
                secondRunDone.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        }
    }

    std::promise<void> firstCallStarted;
    std::shared_future<void> secondRunDone;
    bool otherRunFinished = false;

private:
    std::atomic<int> _calls{0};
};

TEST_F(NewHandlerTest, RunsOnTwoThreadsDoNotWaitForEachOther) {
    WaitingHandler handler;
    std::promise<void> done;
    handler.secondRunDone = done.get_future().share();
    std::future<void> started = handler.firstCallStarted.get_future();
    std::thread first([] { EXPECT_TRUE(NewHandler::callOurHandlers()); });
    started.wait();
    EXPECT_TRUE(NewHandler::callOurHandlers());
    done.set_value();
    first.join();
    EXPECT_TRUE(handler.otherRunFinished);
}

}  // namespace
}  // namespace kav::memory
