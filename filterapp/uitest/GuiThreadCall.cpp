/*
 * Posts a callable to the receiver's thread and blocks the calling thread until the callable has
 * stored its value or exception, the limit passes or shutdown begins. One mutex guards the
 * shutdown flag and the outcomes of all calls, and one condition variable wakes all waiters, so
 * each of them checks its own outcome.
 */
#include "uitest/GuiThreadCall.h"

#include <exception>
#include <optional>

namespace ui::uitest {

namespace {

xmlrpc_c::fault shuttingDownFault() {
    return xmlrpc_c::fault("the program is shutting down", xmlrpc_c::fault::CODE_REQUEST_REFUSED);
}

}  // namespace

struct GuiThreadCall::Outcome {
    std::optional<xmlrpc_c::value> value;
    std::exception_ptr error;
    bool done = false;
};

GuiThreadCall::GuiThreadCall(QObject* receiver, std::chrono::milliseconds timeLimit)
    : context(receiver), limit(timeLimit) {}

xmlrpc_c::value GuiThreadCall::run(std::function<xmlrpc_c::value()> work) {
    auto outcome = std::make_shared<Outcome>();
    {
        std::lock_guard lock(state->mutex);
        if (state->shuttingDown) throw shuttingDownFault();
    }
    // The work runs before the mutex is taken, so a slow one holds up neither other callers nor
    // shutDown().
    context.post([state = state, outcome, work = std::move(work)] {
        std::optional<xmlrpc_c::value> value;
        std::exception_ptr error;
        try {
            value = work();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(state->mutex);
        outcome->value = std::move(value);
        outcome->error = error;
        outcome->done = true;
        state->changed.notify_all();
    });

    std::unique_lock lock(state->mutex);
    if (!state->changed.wait_for(lock, limit, [&] { return outcome->done || state->shuttingDown; }))
        throw xmlrpc_c::fault(
            "the window did not answer within " + std::to_string(limit.count()) + " ms",
            xmlrpc_c::fault::CODE_TIMEOUT);
    // A finished outcome wins over a shutdown that came meanwhile: its value or error still
    // reaches the caller.
    if (!outcome->done) throw shuttingDownFault();
    if (outcome->error) std::rethrow_exception(outcome->error);
    return *outcome->value;
}

void GuiThreadCall::shutDown() {
    std::lock_guard lock(state->mutex);
    state->shuttingDown = true;
    state->changed.notify_all();
}

}  // namespace ui::uitest
