#pragma once

#include "filesystem/RandomAccessFile.h"
#include "text/FastString.h"

// Tells image file types apart, by content or by file name.
//
// The content tests read the first bytes of the file and leave it positioned
// behind them (or where it was when the test stopped early): the caller
// positions the file again before reading it. The name tests look only at the
// extension of the last path component, in any letter case, and never open
// the file.
namespace kav::imgio {

// "II" + 42 or "MM" + 42 (a BigTIFF header, version 43, is not a TIFF here).
bool IsTiff(kav::filesystem::RandomAccessFile* file);
// "II" + 43 or "MM" + 43: a BigTIFF header.
bool IsBigTiff(kav::filesystem::RandomAccessFile* file);
// FF D8 FF.
bool IsJpeg(kav::filesystem::RandomAccessFile* file);
// The eight-byte PNG signature.
bool IsPng(kav::filesystem::RandomAccessFile* file);

// ".tif" or ".tiff".
bool IsTiff(const kav::text::FastString<char>& path);
// ".jpg" or ".jpeg".
bool IsJpeg(const kav::text::FastString<char>& path);
// ".png".
bool IsPng(const kav::text::FastString<char>& path);

}  // namespace kav::imgio
