#pragma once

// Image statistics taken once per parameter tree from one low-resolution pyramid level (the
// first whose longer side is at most 1024 pixels), so that previews, loupe, thumbnails and the
// full result all use the same numbers and agree.

#include <vector>

#include "qelcorrectionengine/internal/ControlPoints.h"
#include "qelcorrectionengine/internal/Geometry.h"

namespace Qel::Engine::Internal {

class SourcePyramid;
class ThreadPool;

struct HazeMap {
    float airlight[3] = {1.0f, 1.0f, 1.0f};
    Extent size;                      // of the transmission map
    std::vector<float> transmission;  // smoothed, 0.1..1
    // Bilinear sample at normalised input coordinates.
    float at(float u, float v) const;
};

struct PreparedStatistics {
    float medianLuma = 0.5f;
    float lowLuma = 0.0f;   // 0.5 % percentile
    float highLuma = 1.0f;  // 99.5 % percentile
    HazeMap haze;           // empty transmission unless asked for
};

// The level the statistics are taken from: the largest whose longer side is at most 1024.
unsigned statisticsLevel(const SourcePyramid& pyramid);

// Computes the statistics, the haze map only when `withHaze`, and fills in the reference colour
// of every point (a 5 x 5 average at its centre).
PreparedStatistics prepareStatistics(SourcePyramid& pyramid, ThreadPool* pool, bool withHaze,
                                     std::vector<ControlPoint>& points);

}  // namespace Qel::Engine::Internal
