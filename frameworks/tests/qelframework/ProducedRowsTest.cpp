// The queue between a producer thread and a reader of rows: bands come out in the order they
// were taken, the producer stays a bounded number of bands ahead, its ending becomes the
// reader's status, and a reader that goes stops the producer in its next wait.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "qelframework/ProducedRows.h"

namespace {

constexpr std::size_t kRowBytes = 8;

// One band of a pass, as the reader hands it over.
struct Band {
    const uint8_t* rows = nullptr;
    int count = 0;
    std::size_t rowBytes = 0;
};

bool next(Qel::RowReader& reader, Band& band, Qel::ImageStatus& status) {
    return reader.Next(band.rows, band.count, band.rowBytes, status);
}

// Reads the pass to its end; the rows' first bytes must count up from 0.
int readCounting(Qel::RowReader& reader, Qel::ImageStatus& status) {
    Band band;
    int row = 0;
    while (next(reader, band, status)) {
        EXPECT_EQ(band.rowBytes, kRowBytes);
        for (int i = 0; i < band.count; ++i) EXPECT_EQ(band.rows[band.rowBytes * i], row++);
    }
    return row;
}

// Fills `rows` rows numbered from `first`.
void number(uint8_t* band, int first, int rows) {
    for (int i = 0; i < rows; ++i) std::memset(band + kRowBytes * i, first + i, kRowBytes);
}

TEST(ProducedRows, BandsTakenTogetherComeOutInTheOrderTaken) {
    Qel::ProducedRows reader(
        kRowBytes, 2,
        [](Qel::ProducedRows::Bands& bands) {
            for (int first = 0; first < 60; first += 12) {
                // Three bands of 4 rows taken before the first is given, as a render finishing
                // several chunks at once does.
                uint8_t* a = bands.take(4);
                uint8_t* b = bands.take(4);
                uint8_t* c = bands.take(4);
                number(c, first + 8, 4);
                number(a, first, 4);
                number(b, first + 4, 4);
                bands.give();
                bands.give();
                bands.give();
            }
            return Qel::ImageStatus();
        },
        "unused");
    Qel::ImageStatus status;
    EXPECT_EQ(readCounting(reader, status), 60);
    EXPECT_TRUE(status.IsOK()) << status.GetMessage();
}

TEST(ProducedRows, TheProducerStaysABoundedNumberOfBandsAhead) {
    constexpr std::size_t kAhead = 2;
    std::atomic<int> given{0};
    Qel::ProducedRows reader(
        kRowBytes, kAhead,
        [&given](Qel::ProducedRows::Bands& bands) {
            for (int band = 0; band < 40; ++band) {
                number(bands.take(1), band, 1);
                bands.give();
                ++given;
            }
            return Qel::ImageStatus();
        },
        "unused");
    Band band;
    Qel::ImageStatus status;
    for (int held = 0; next(reader, band, status); ++held) {
        // The bands read, the one held and at most kAhead waiting.
        EXPECT_LE(given.load(), held + 1 + static_cast<int>(kAhead));
    }
    EXPECT_EQ(given.load(), 40);
}

TEST(ProducedRows, TheProducersEndingIsTheReadersStatus) {
    struct EndingCase {
        const char* name;
        std::function<Qel::ImageStatus()> end;  // after 5 rows
        Qel::ImageStatusCode code;
        std::string message;
    };
    const EndingCase cases[] = {
        {"done", [] { return Qel::ImageStatus(); }, Qel::ImageStatusCode::OK, ""},
        {"failed",
         [] { return Qel::ImageStatus(Qel::ImageStatusCode::ReadError, "the file is damaged"); },
         Qel::ImageStatusCode::ReadError, "the file is damaged"},
        {"out of memory", []() -> Qel::ImageStatus { throw std::bad_alloc(); },
         Qel::ImageStatusCode::OutOfMemory, "the bands need 12 MB"},
        {"broken", []() -> Qel::ImageStatus { throw std::runtime_error("no codec"); },
         Qel::ImageStatusCode::ReadError, "no codec"},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Qel::ProducedRows reader(
            kRowBytes, 3,
            [&c](Qel::ProducedRows::Bands& bands) {
                number(bands.take(5), 0, 5);
                bands.give();
                return c.end();
            },
            "the bands need 12 MB");
        Qel::ImageStatus status;
        EXPECT_EQ(readCounting(reader, status), 5);
        EXPECT_EQ(status.GetCode(), c.code);
        EXPECT_EQ(status.GetMessage(), c.message);
    }
}

TEST(ProducedRows, AReaderThatGoesStopsTheProducerInItsWait) {
    std::atomic<int> stopped{0};
    std::atomic<int> bandsTaken{0};
    for (int readBands = 0; readBands < 3; ++readBands) {
        SCOPED_TRACE(readBands);
        {
            Qel::ProducedRows reader(
                kRowBytes, 1,
                [&](Qel::ProducedRows::Bands& bands) {
                    try {
                        for (int band = 0;; ++band) {  // endless but for the reader
                            number(bands.take(1), band, 1);
                            ++bandsTaken;
                            bands.give();
                        }
                    } catch (const Qel::ProducedRows::Stopped&) {
                        ++stopped;
                        throw;
                    }
                    return Qel::ImageStatus();
                },
                "unused");
            Band band;
            Qel::ImageStatus status;
            for (int i = 0; i < readBands; ++i) ASSERT_TRUE(next(reader, band, status));
        }
        EXPECT_EQ(stopped.load(), readBands + 1);
    }
    EXPECT_GT(bandsTaken.load(), 0);
}

}  // namespace
