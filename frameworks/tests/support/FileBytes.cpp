/*
 * Moves whole files to and from byte vectors and splices an APP1 segment into JPEG bytes held in
 * memory. A path that cannot be opened, or input that is not a JPEG, ends in std::runtime_error
 * and not in an empty result.
 */
#include "support/FileBytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qeltest {

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in its fail state and turns the write into a no-op, so an
    // unusable path is reported here too.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> insertApp1(const std::vector<uint8_t>& jpeg,
                                const std::vector<uint8_t>& payload) {
    if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != 0xD8)
        throw std::runtime_error("not a JPEG");
    // The stored length counts its own two bytes but not the marker, so a payload may hold at most
    // 65533 bytes. A payload of 300 bytes gives 302, written high byte first as 01 2E.
    const size_t length = payload.size() + 2;
    if (length > 0xFFFF) throw std::runtime_error("APP1 payload too large");
    const uint8_t header[6] = {0xFF,
                               0xD8,
                               0xFF,
                               0xE1,
                               static_cast<uint8_t>(length >> 8),
                               static_cast<uint8_t>(length & 0xFF)};
    // The header already holds the start marker, so the first two bytes of the input are dropped
    // here and skipped in the last copy.
    std::vector<uint8_t> out(sizeof header + payload.size() + jpeg.size() - 2);
    auto at = std::copy(std::begin(header), std::end(header), out.begin());
    at = std::copy(payload.begin(), payload.end(), at);
    std::copy(jpeg.begin() + 2, jpeg.end(), at);
    return out;
}

}  // namespace qeltest
