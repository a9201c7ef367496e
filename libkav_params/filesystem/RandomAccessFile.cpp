/*
 * Gives the abstract file interface its out-of-line virtual destructor.
 */
#include "filesystem/RandomAccessFile.h"

namespace kav::filesystem {

RandomAccessFile::~RandomAccessFile() = default;

}  // namespace kav::filesystem
