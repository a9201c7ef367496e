/*
 * Runs a producer on its own thread and passes its bands to a reader through a bounded queue. A
 * band's memory moves from filling to ready to current, then to the spare list for reuse. One
 * mutex guards the state both threads touch, and one condition variable signals its changes. The
 * final status is published after the producer returns or throws.
 */
#include "qelframework/ProducedRows.h"

#include <exception>
#include <new>
#include <system_error>

namespace Qel {

ProducedRows::ProducedRows(std::size_t rowBytes, std::size_t bandsAhead, Producer producer,
                           std::string outOfMemoryMessage)
    : m_rowBytes(rowBytes),
      m_bandsAhead(bandsAhead < 1 ? 1 : bandsAhead),
      m_producer(std::move(producer)),
      m_outOfMemoryMessage(std::move(outOfMemoryMessage)) {
    // A thread the system cannot give (its stack does not fit in the address space left, or its
    // state in the memory left) ends the pass as running out of memory does.
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // Set without the lock, since no second thread exists; Next then returns this status at
        // once.
        m_final.Set(ImageStatusCode::OutOfMemory, m_outOfMemoryMessage);
        m_ended = true;
    } catch (const std::bad_alloc&) {
        m_final.Set(ImageStatusCode::OutOfMemory, m_outOfMemoryMessage);
        m_ended = true;
    }
}

ProducedRows::~ProducedRows() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    // Wakes a producer waiting in take, which then throws Stopped. The join must finish before the
    // members the thread uses are destroyed.
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

bool ProducedRows::Next(const uint8_t*& rows, int& count, std::size_t& rowBytes,
                        ImageStatus& status) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_reading) {
        m_spare.push_back(std::move(m_current.pixels));
        m_reading = false;
        // The mutex stays held until this call waits or returns, so a woken producer sees the
        // queue after the pop below.
        m_changed.notify_all();
    }
    m_changed.wait(lock, [this] { return !m_ready.empty() || m_ended; });
    // Bands already given are handed out before the final status, even when the producer has since
    // failed.
    if (m_ready.empty()) {
        status = m_final;
        return false;
    }
    m_current = std::move(m_ready.front());
    m_ready.pop_front();
    m_reading = true;
    rows = m_current.pixels.data();
    count = m_current.count;
    rowBytes = m_rowBytes;
    return true;
}

void ProducedRows::run() {
    ImageStatus final;
    try {
        Bands bands(*this);
        final = m_producer(bands);
    } catch (const Stopped&) {
        // Stopped does not derive from std::exception, so it needs its own handler.
        final.Set(ImageStatusCode::Cancelled, "The rows were no longer wanted");
    } catch (const std::bad_alloc&) {
        final.Set(ImageStatusCode::OutOfMemory, m_outOfMemoryMessage);
    } catch (const std::exception& error) {
        final.Set(ImageStatusCode::ReadError, error.what());
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_final = final;
    m_ended = true;
    m_changed.notify_all();
}

uint8_t* ProducedRows::Bands::take(int rows) {
    ProducedRows& q = m_owner;
    std::unique_lock<std::mutex> lock(q.m_mutex);
    // Only given, unread bands count against the limit; bands being filled do not.
    q.m_changed.wait(lock, [&q] { return q.m_stopping || q.m_ready.size() < q.m_bandsAhead; });
    if (q.m_stopping) throw Stopped();
    Band band;
    if (!q.m_spare.empty()) {
        band.pixels = std::move(q.m_spare.back());
        q.m_spare.pop_back();
    }
    // Sizing the band may allocate and clear memory, so it is done without holding up the reader.
    lock.unlock();
    band.pixels.resize(q.m_rowBytes * static_cast<std::size_t>(rows));
    band.count = rows;
    q.m_filling.push_back(std::move(band));
    return q.m_filling.back().pixels.data();
}

void ProducedRows::Bands::give() {
    ProducedRows& q = m_owner;
    std::lock_guard<std::mutex> lock(q.m_mutex);
    // Moving the vector keeps its storage, so the bytes written through the pointer from take are
    // the ones read. Bands leave in the order taken, which keeps the rows in order.
    q.m_ready.push_back(std::move(q.m_filling.front()));
    q.m_filling.pop_front();
    q.m_changed.notify_all();
}

bool ProducedRows::Bands::stopped() const {
    std::lock_guard<std::mutex> lock(m_owner.m_mutex);
    return m_owner.m_stopping;
}

}  // namespace Qel
