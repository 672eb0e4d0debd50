#pragma once

#include <cstdint>
#include <vector>

namespace kymata::elliptic {

// When the over-relaxation stops: once the largest change of a sweep falls
// below the tolerance, or once the sweep counter reaches the limit.
struct SweepLimits {
    double tolerance = 1e-08;
    std::int16_t sweepLimit = 600;
};

// The potential at the plotted nodes (a, b), both 1..61, and how the
// iteration ended.
struct LaplaceSolution {
    static constexpr int firstNode = 1;
    static constexpr int lastNode = 61;
    static constexpr int side = lastNode - firstNode + 1;

    std::vector<double> values;  // node (a, b) at (a - 1) * side + (b - 1)
    std::int16_t sweepCount = 0; // sweeps made; the limit itself if the limit ended it
    double lastLargestChange = 0.0;

    double at(int a, int b) const;
};

// Laplace's equation on the 61 x 61 grid around the square held at 200, by
// successive over-relaxation in place. Each call starts from a zeroed grid,
// so every call gives the same result.
LaplaceSolution solveLaplace(SweepLimits limits = {});

} // namespace kymata::elliptic
