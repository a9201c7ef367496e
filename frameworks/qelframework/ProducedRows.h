#pragma once
// Rows made by a producer on a thread of its own while a reader takes them: the producer fills
// bands from the top and hands each over when it is complete; a short queue holds the bands
// made but not yet read, so that the producer runs a few bands ahead and no further.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qelframework/PixelSource.h"

namespace Qel {

class ProducedRows : public RowReader {
public:
    // Thrown by `Bands::take` once the reader has gone; the producer lets it pass.
    struct Stopped {};

    // The producer's side of the queue.
    class Bands {
    public:
        // Memory for the next band of `rows` rows, `rowBytes` apart; waits while the bands
        // ahead are all unread. Several bands may be taken before the first is given.
        uint8_t* take(int rows);
        // Hands over the oldest band taken and not yet given.
        void give();
        // True once the reader has gone: a producer may poll it to stop between bands.
        bool stopped() const;

    private:
        friend class ProducedRows;
        explicit Bands(ProducedRows& owner) : m_owner(owner) {}
        ProducedRows& m_owner;
    };

    // `producer` runs on a thread of its own and returns the pass's final status (OK when every
    // row was given). A `Stopped` it lets pass ends the pass as cancelled; running out of memory
    // ends it with `outOfMemoryMessage`, as does a thread that cannot be started; any other
    // exception as a read error with its text.
    using Producer = std::function<ImageStatus(Bands&)>;
    ProducedRows(std::size_t rowBytes, std::size_t bandsAhead, Producer producer,
                 std::string outOfMemoryMessage);
    // Stops the producer (its next `take` throws) and waits for its thread.
    ~ProducedRows() override;
    ProducedRows(const ProducedRows&) = delete;
    ProducedRows& operator=(const ProducedRows&) = delete;

    bool Next(const uint8_t*& rows, int& count, std::size_t& rowBytes,
              ImageStatus& status) override;

private:
    struct Band {
        std::vector<uint8_t> pixels;
        int count = 0;
    };

    void run();

    const std::size_t m_rowBytes;
    const std::size_t m_bandsAhead;
    const Producer m_producer;
    const std::string m_outOfMemoryMessage;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Band> m_ready;                   // given, not yet read
    std::vector<std::vector<uint8_t>> m_spare;  // memory of bands read, for the next ones
    std::deque<Band> m_filling;                 // taken, not yet given (producer thread only)
    Band m_current;                             // the band the reader holds
    bool m_reading = false;
    bool m_stopping = false;
    bool m_ended = false;
    ImageStatus m_final;
    std::thread m_thread;  // last: started once every other member is made, unless refused
};

}  // namespace Qel
