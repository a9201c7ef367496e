/*
 * Computes a 64-bit hash of a byte string, which the colour profile code keeps to compare profiles
 * quickly. cityHash64 chooses a routine by length: inputs of up to 16, 32 and 64 bytes go through
 * short fixed formulas, and longer ones through a loop over 64-byte chunks. The mixing relies on
 * unsigned arithmetic wrapping modulo 2^64, and no state outlives a call. The constants, shifts
 * and order of steps are all part of the result, so changing them changes the hashes.
 */
#include "icc/CityHash.h"

#include <utility>

namespace kav::icc::internal {

namespace {

using u64 = std::uint64_t;
using Pair = std::pair<u64, u64>;

constexpr u64 k0 = 0xc3a5c85c97cb3127ULL;
constexpr u64 k1 = 0xb492b66fbe98f273ULL;
constexpr u64 k2 = 0x9ae16a3b2f90404fULL;
constexpr u64 k3 = 0xc949d7c7509e6557ULL;

// Little-endian loads, whatever the alignment.
u64 fetch64(const unsigned char* p) {
    // Starts at the highest address so that p[0] ends in the low byte: 01 followed by seven zero
    // bytes gives 1 on any host.
    u64 v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
u64 fetch32(const unsigned char* p) {
    return static_cast<u64>(p[0]) | static_cast<u64>(p[1]) << 8 | static_cast<u64>(p[2]) << 16 |
           static_cast<u64>(p[3]) << 24;
}

// A shift of 0 is answered separately because v << 64 is undefined for a 64-bit type.
u64 rotate(u64 v, int shift) { return shift == 0 ? v : (v >> shift) | (v << (64 - shift)); }
// Callers guarantee 1 <= shift <= 63.
u64 rotateByAtLeast1(u64 v, int shift) { return (v >> shift) | (v << (64 - shift)); }
u64 shiftMix(u64 v) { return v ^ (v >> 47); }

// Murmur-inspired mix of 128 bits down to 64.
u64 hashLen16(u64 low, u64 high) {
    constexpr u64 kMul = 0x9ddfea08eb382d69ULL;
    u64 a = (low ^ high) * kMul;
    a ^= a >> 47;
    u64 b = (high ^ a) * kMul;
    b ^= b >> 47;
    return b * kMul;
}

u64 hashLen0to16(const unsigned char* s, std::size_t len) {
    // Two 8-byte loads cover 9 to 16 bytes by overlapping: for len 10 they read bytes 0-7 and 2-9.
    // len is also the rotation count, which stays within 9 to 16 here.
    if (len > 8) {
        const u64 a = fetch64(s);
        const u64 b = fetch64(s + len - 8);
        return hashLen16(a, rotateByAtLeast1(b + len, static_cast<int>(len))) ^ b;
    }
    if (len >= 4) {
        const u64 a = fetch32(s);
        return hashLen16(len + (a << 3), fetch32(s + len - 4));
    }
    // For len 1 all three samples are s[0]; for len 2, s[1] supplies both b and c. The length
    // still tells such inputs apart, as it fills the low two bits of z below c << 2.
    if (len > 0) {
        const std::uint32_t a = s[0];
        const std::uint32_t b = s[len >> 1];
        const std::uint32_t c = s[len - 1];
        const std::uint32_t y = a + (b << 8);
        const std::uint32_t z = static_cast<std::uint32_t>(len) + (c << 2);
        return shiftMix(y * k2 ^ z * k3) * k2;
    }
    return k2;
}

// The two loads from the end overlap the first 16 bytes unless len is 32; for len 17 they start at
// bytes 9 and 1.
u64 hashLen17to32(const unsigned char* s, std::size_t len) {
    const u64 a = fetch64(s) * k1;
    const u64 b = fetch64(s + 8);
    const u64 c = fetch64(s + len - 8) * k2;
    const u64 d = fetch64(s + len - 16) * k0;
    return hashLen16(rotate(a - b, 43) + rotate(c, 30) + d, a + rotate(b ^ k3, 20) - c + len);
}

Pair weakHashLen32WithSeeds(u64 w, u64 x, u64 y, u64 z, u64 a, u64 b) {
    a += w;
    b = rotate(b + a + z, 21);
    const u64 c = a;
    a += x;
    a += y;
    b += rotate(a, 44);
    return {a + z, b + c};
}

Pair weakHashLen32WithSeeds(const unsigned char* s, u64 a, u64 b) {
    return weakHashLen32WithSeeds(fetch64(s), fetch64(s + 8), fetch64(s + 16), fetch64(s + 24), a,
                                  b);
}

// Mixes the first 32 bytes into vf and vs and the last 32 into wf and ws, then combines both
// pairs. For len 33 the two blocks share 31 bytes.
u64 hashLen33to64(const unsigned char* s, std::size_t len) {
    u64 z = fetch64(s + 24);
    u64 a = fetch64(s) + (len + fetch64(s + len - 16)) * k0;
    u64 b = rotate(a + z, 52);
    u64 c = rotate(a, 37);
    a += fetch64(s + 8);
    c += rotate(a, 7);
    a += fetch64(s + 16);
    const u64 vf = a + z;
    const u64 vs = b + rotate(a, 31) + c;
    a = fetch64(s + 16) + fetch64(s + len - 32);
    z = fetch64(s + len - 8);
    b = rotate(a + z, 52);
    c = rotate(a, 37);
    a += fetch64(s + len - 24);
    c += rotate(a, 7);
    a += fetch64(s + len - 16);
    const u64 wf = a + z;
    const u64 ws = b + rotate(a, 31) + c;
    const u64 r = shiftMix((vf + ws) * k2 + (wf + vs) * k0);
    return shiftMix(r * k0 + vs) * k2;
}

}  // namespace

std::uint64_t cityHash64(const unsigned char* s, std::size_t len) {
    if (len <= 16) return hashLen0to16(s, len);
    if (len <= 32) return hashLen17to32(s, len);
    if (len <= 64) return hashLen33to64(s, len);

    // Longer inputs: hash the last 64 bytes first, then 64-byte chunks from the start
    // with 56 bytes of state.
    u64 x = fetch64(s + len - 40);
    u64 y = fetch64(s + len - 16) + fetch64(s + len - 56);
    u64 z = hashLen16(fetch64(s + len - 48) + len, fetch64(s + len - 24));
    Pair v = weakHashLen32WithSeeds(s + len - 64, len, z);
    Pair w = weakHashLen32WithSeeds(s + len - 32, y + k1, x);
    x = x * k1 + fetch64(s);

    // Rounds down to whole chunks without counting a final full one, which the tail step above has
    // already hashed: 65 and 128 both give 64, and 129 gives 128. len is above 64 here, so the
    // loop starts with at least 64 and reaches exactly 0.
    std::size_t remaining = (len - 1) & ~static_cast<std::size_t>(63);
    do {
        x = rotate(x + y + v.first + fetch64(s + 8), 37) * k1;
        y = rotate(y + v.second + fetch64(s + 48), 42) * k1;
        x ^= w.second;
        y += v.first + fetch64(s + 40);
        z = rotate(z + w.first, 33) * k1;
        v = weakHashLen32WithSeeds(s, v.second * k1, x + w.first);
        w = weakHashLen32WithSeeds(s + 32, z + w.second, y + fetch64(s + 16));
        std::swap(z, x);
        s += 64;
        remaining -= 64;
    } while (remaining != 0);
    return hashLen16(hashLen16(v.first, w.first) + shiftMix(y) * k1 + z,
                     hashLen16(v.second, w.second) + x);
}

}  // namespace kav::icc::internal
