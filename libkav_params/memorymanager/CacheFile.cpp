/*
 * Stores the contents of objects in a swap file and keeps the books on its sectors. A first write
 * takes a run of sectors and records it in the object; later writes and reads use the same run
 * until clear gives it back. The free list is sorted by start and its neighbours never touch,
 * because freed runs are merged as they come in. Free runs end at or below _usedEnd, which in turn
 * stays at or below _preallocated. Whichever operation needs the file first opens it, and failures
 * are recorded for a later report.
 */
#include "memorymanager/CacheFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>

#include "Assert.h"
#include "memorymanager/System.h"

namespace kav::memorymanager {

namespace {

// Sector indices from here on cannot be expressed as file offsets.
constexpr uint64_t kSectorLimit = uint64_t(1) << 54;

// Counts sectors up to the end of each file's used area, free runs inside that area included.
std::atomic<uint64_t> s_discAllocated{0};
std::atomic<uint32_t> s_readOperations{0};
std::atomic<uint32_t> s_writeOperations{0};
std::atomic<uint32_t> s_readKBytes{0};
std::atomic<uint32_t> s_writeKBytes{0};

// Rounds up to whole growth steps: 1 and 65,536 sectors both give 65,536, while 65,537 gives
// 131,072. A count too large to round is returned unchanged instead of wrapping.
uint64_t roundUpFileSize(uint64_t sectors) {
    constexpr uint64_t step = CacheFile::kGrowthSectors;
    return sectors > UINT64_MAX - (step - 1) ? sectors : (sectors + step - 1) / step * step;
}

bool usable(uint64_t sector) { return sector < kSectorLimit; }

}  // namespace

CacheFile::CacheFile() = default;

CacheFile::~CacheFile() {
    const int fd = _fd.load();
    if (fd >= 0) {
        [[maybe_unused]] const int truncated = ftruncate(fd, 0);
        close(fd);
    }
    // The total moves in step with _usedEnd, so this takes back the file's whole share.
    s_discAllocated.fetch_sub(_usedEnd);
    while (SectorList* run = _freeRuns) {
        _freeRuns = run->next;
        delete run;
    }
}

uint64_t CacheFile::sectorCountFromSizet(uint64_t bytes) {
    return bytes / kSectorSize + (bytes % kSectorSize != 0 ? 1 : 0);
}

void CacheFile::setFolder(const char* folder) {
    kav::thread::ScopedLock guard(_listMutex);
    if (KAV_ASSERT(_fd.load() < 0 && "The swap folder is set before the file is opened")) {
        std::snprintf(_folder, sizeof _folder, "%s", folder ? folder : "");
    }
}

void CacheFile::bind(LockedCacheObject object) { object.sector = CacheObject::kNoSector; }

void CacheFile::fail(Step step, int error) {
    _failedErrno.store(error);
    _failedStep.store(step);
}

bool CacheFile::initFileHandle() {
    if (_fd.load() >= 0) {
        return true;
    }
    if (_folder[0] == '\0') {
        fail(Step::Open, ENOENT);
        return false;
    }
    const int fd = system::openAnonymousFile(_folder);
    if (fd < 0) {
        fail(Step::Open, errno);
        return false;
    }
    // Objects are read back in no particular order and are not read again
    // soon: no read-ahead, and no page cache where the file system can do
    // without it (offsets and sizes are whole sectors of page-aligned RAM).
    posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    const int flags = fcntl(fd, F_GETFL);
    // A refused O_DIRECT is no error: transfers then use the page cache. The descriptor is
    // published last, so a thread that sees it also finds _direct decided.
    _direct.store(flags >= 0 && fcntl(fd, F_SETFL, flags | O_DIRECT) == 0);
    _fd.store(fd);
    return true;
}

bool CacheFile::openUnlocked() {
    kav::thread::ScopedLock guard(_listMutex);
    return initFileHandle();
}

bool CacheFile::transfer(bool write, void* data, uint64_t bytes, uint64_t offset) {
    const int fd = _fd.load();
    auto* bytesAt = static_cast<char*>(data);
    uint64_t done = 0;
    // pread and pwrite may move fewer bytes than asked, so each pass continues at offset + done
    // with the rest. A count of 0, such as the end of the file on a read, fails as EIO.
    while (done < bytes) {
        const auto position = static_cast<off_t>(offset + done);
        const ssize_t count = write ? pwrite(fd, bytesAt + done, bytes - done, position)
                                    : pread(fd, bytesAt + done, bytes - done, position);
        if (count > 0) {
            done += static_cast<uint64_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno == EINVAL && _direct.load()) {
            // The device wants larger alignment than this transfer has:
            // go on through the page cache.
            const int flags = fcntl(fd, F_GETFL);
            // The flag belongs to the open file, so later transfers skip direct access too. If it
            // cannot be cleared, _direct stays true and the EINVAL is reported.
            _direct.store(!(flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_DIRECT) == 0));
            if (!_direct.load()) {
                continue;
            }
        }
        fail(write ? Step::Write : Step::Read, count < 0 ? errno : EIO);
        return false;
    }
    if (!_direct.load()) {
        posix_fadvise(fd, static_cast<off_t>(offset), static_cast<off_t>(bytes),
                      POSIX_FADV_DONTNEED);
    }
    return true;
}

bool CacheFile::readSync(LockedCacheObject object) {
    kav::thread::ScopedLock io(_ioMutex);
    if (!openUnlocked()) {
        return false;
    }
    s_readOperations.fetch_add(1);
    s_readKBytes.fetch_add(static_cast<uint32_t>(object.byteSize / 1024));
    if (!usable(object.sector) || !object.data) {
        return false;
    }
    return transfer(false, object.data, object.byteSize, object.sector * kSectorSize);
}

bool CacheFile::writeSync(LockedCacheObject object) {
    kav::thread::ScopedLock io(_ioMutex);
    if (!openUnlocked() || !object.data) {
        return false;
    }
    s_writeOperations.fetch_add(1);
    s_writeKBytes.fetch_add(static_cast<uint32_t>(object.byteSize / 1024));
    // An object that already owns a run writes over it, so rewriting uses up no further sectors.
    if (object.sector == CacheObject::kNoSector) {
        object.sector = allocateSectors(object.byteSize);
    }
    if (usable(object.sector) &&
        transfer(true, object.data, object.byteSize, object.sector * kSectorSize)) {
        object.set(CacheObject::kCached);
        return true;
    }
    // A write that broke off may have overwritten part of an older copy, so that copy no longer
    // counts either.
    object.reset(CacheObject::kCached);
    return false;
}

bool CacheFile::clear(LockedCacheObject object) {
    object.reset(CacheObject::kCached);
    if (object.sector != CacheObject::kNoSector) {
        deallocateSectors(object.sector, object.byteSize);
        // Without this a second clear would free the same run again.
        object.sector = CacheObject::kNoSector;
    }
    return true;
}

uint64_t CacheFile::allocateSectors(uint64_t bytes) {
    const uint64_t count = sectorCountFromSizet(bytes);
    if (count == 0) {
        return CacheObject::kNoSector;
    }
    kav::thread::ScopedLock guard(_listMutex);
    // An exact fit first, so that objects of one size reuse each other's
    // runs without splitting longer ones.
    for (SectorList** link = &_freeRuns; *link; link = &(*link)->next) {
        if ((*link)->length == count) {
            SectorList* run = *link;
            const uint64_t start = run->start;
            *link = run->next;
            delete run;
            return start;
        }
    }
    // Otherwise the first longer run is cut at its front: a run at 100 of length 10, asked for 4
    // sectors, gives 100 and keeps 104 to 109. Its place in the sorted list stays right.
    for (SectorList* run = _freeRuns; run; run = run->next) {
        if (run->length > count) {
            const uint64_t start = run->start;
            run->start += count;
            run->length -= count;
            return start;
        }
    }
    // Compared by subtraction, because _usedEnd + count could wrap.
    if (_usedEnd > kSectorLimit || count > kSectorLimit - _usedEnd) {
        fail(Step::Reserve, EFBIG);
        return CacheObject::kNoSector;
    }
    const uint64_t end = _usedEnd + count;
    // With 65,536 sectors reserved and an end of 65,540, the file grows to 131,072 sectors.
    // _usedEnd moves only after the reservation succeeds, so a failure leaves the bookkeeping as
    // it was.
    if (end > _preallocated) {
        const uint64_t rounded = roundUpFileSize(end);
        if (!initFileHandle()) {
            return CacheObject::kNoSector;
        }
        if (!system::reserveFileSpace(_fd.load(), _preallocated * kSectorSize,
                                      (rounded - _preallocated) * kSectorSize)) {
            fail(Step::Reserve, errno);
            return CacheObject::kNoSector;
        }
        _preallocated = rounded;
    }
    const uint64_t start = _usedEnd;
    _usedEnd = end;
    s_discAllocated.fetch_add(count);
    return start;
}

void CacheFile::deallocateSectors(uint64_t firstSector, uint64_t bytes) {
    const uint64_t count = sectorCountFromSizet(bytes);
    if (count == 0 || !usable(firstSector)) {
        return;
    }
    // A node for the run is made before the lock: an allocation that fails
    // under the lock would call the out-of-memory handlers, which evict and
    // so may need this very lock.
    SectorList* spare = new (std::nothrow) SectorList;
    {
        kav::thread::ScopedLock guard(_listMutex);
        insertRunUnlocked(firstSector, count, spare);
        trimTailUnlocked();
    }
    delete spare;
}

void CacheFile::insertRunUnlocked(uint64_t start, uint64_t length, SectorList*& spare) {
    SectorList* before = nullptr;
    SectorList* after = _freeRuns;
    while (after && after->start < start) {
        before = after;
        after = after->next;
    }
    const uint64_t end = start + length;
    // A run freed twice would be handed to two objects, so on an overlap the list stays unchanged.
    if (!KAV_ASSERT((!before || before->start + before->length <= start) &&
                    (!after || end <= after->start) && end <= _usedEnd &&
                    "A freed run overlaps free sectors")) {
        return;
    }
    // Joins on both sides if it can: with free runs 0 to 3 and 8 to 11, freeing 4 to 7 leaves one
    // run at 0 of length 12.
    if (before && before->start + before->length == start) {
        before->length += length;
        if (after && end == after->start) {
            before->length += after->length;
            before->next = after->next;
            delete after;
        }
    } else if (after && end == after->start) {
        after->start = start;
        after->length += length;
    } else if (spare) {
        spare->start = start;
        spare->length = length;
        spare->next = after;
        (before ? before->next : _freeRuns) = spare;
        spare = nullptr;
    }
    // Without a node the run stays unused until the file is closed.
}

void CacheFile::trimTailUnlocked() {
    // A read or write in progress defers the trim to a later free.
    if (!_ioMutex.try_lock()) {
        return;
    }
    SectorList** link = &_freeRuns;
    while (*link && (*link)->next) {
        link = &(*link)->next;
    }
    // Only the last run can reach _usedEnd, and merging has left no other run touching it, so one
    // removal is enough.
    if (SectorList* last = *link; last && last->start + last->length == _usedEnd) {
        _usedEnd = last->start;
        s_discAllocated.fetch_sub(last->length);
        *link = nullptr;
        delete last;
    }
    // If the used area shrinks from 70,000 to 60,000 sectors, the reservation falls from 131,072
    // to 65,536. A failed ftruncate keeps the old figure, and the space remains usable.
    const uint64_t rounded = roundUpFileSize(_usedEnd);
    const int fd = _fd.load();
    if (rounded < _preallocated && fd >= 0 &&
        ftruncate(fd, static_cast<off_t>(rounded * kSectorSize)) == 0) {
        _preallocated = rounded;
    }
    _ioMutex.unlock();
}

void CacheFile::getDiskStatistics(uint64_t& discAllocated, uint32_t& readOperations,
                                  uint32_t& writeOperations, uint32_t& readKBytes,
                                  uint32_t& writeKBytes) {
    discAllocated = s_discAllocated.load();
    readOperations = s_readOperations.load();
    writeOperations = s_writeOperations.load();
    readKBytes = s_readKBytes.load();
    writeKBytes = s_writeKBytes.load();
}

// The allocated sectors are a current level, not a running count, and are left alone.
void CacheFile::resetDiskIOStatistics() {
    s_readOperations.exchange(0);
    s_writeOperations.exchange(0);
    s_readKBytes.exchange(0);
    s_writeKBytes.exchange(0);
}

}  // namespace kav::memorymanager
