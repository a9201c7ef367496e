#pragma once
// A three-dimensional lookup table over the unit RGB cube. Lattice point (i, j, k)
// stands for the colour (i / (size[0] - 1), j / (size[1] - 1), k / (size[2] - 1)); its
// entry is element j * size[2] + k of slab i, so red varies slowest and blue fastest.

#include <vector>

#include "KavExport.h"
#include "container/GenVec.h"

namespace kav::icc {

class KAV_EXPORT ColorCube {
public:
    using Color = kav::math::GenVec<float, 3>;

    // Every axis needs 2 to 256 points; other sizes end the process. All entries
    // start as (0, 0, 0).
    explicit ColorCube(kav::math::GenVec<int, 3> size);

    std::vector<std::vector<Color>> values;
    kav::math::GenVec<int, 3> size;
};

}  // namespace kav::icc
