#pragma once
// Frame-time figures for `--bench-frames`: the median and the 99th percentile
// of a run of frames, in milliseconds. Both front-ends time their frames with
// the wall clock; this is profiling only, never game time.
#include <iosfwd>
#include <vector>

namespace app {

struct FrameTimes {
    double medianMs = 0, p99Ms = 0, meanFps = 0;
    int frames = 0;
};

// Nearest-rank percentiles over the samples (milliseconds each).
FrameTimes SummariseFrameTimes(std::vector<double> samplesMs);
// One line: "bench: 600 frames, median 2.10 ms, p99 3.40 ms, 470.1 fps".
void PrintFrameTimes(std::ostream& out, const FrameTimes& t);

}  // namespace app
