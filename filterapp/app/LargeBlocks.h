#pragma once

namespace ui {

// Makes every block of 256 KB and more a mapping of its own, given back to the system as soon as
// it is freed. glibc otherwise raises that threshold to the largest mapped block freed so far (up
// to 32 MB): after one render of a wide photograph, the next renders' rows and a decoder's bands
// come from the threads' heaps, and stay resident there after the render, beside what the next
// step holds.
void returnLargeBlocksWhenFreed();

}  // namespace ui
