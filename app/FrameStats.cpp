/*
 * Boils a run of frame times down to the bench figures and prints them as one line.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <ostream>

namespace app {

FrameTimes SummariseFrameTimes(std::vector<double> samples) {
    FrameTimes t;
    t.frames = static_cast<int>(samples.size());
    if (samples.empty()) return t;
    std::sort(samples.begin(), samples.end());
    auto rank = [&](double p) {
        // Ranks count from one, hence the minus one: of 10 samples the median is rank 5, index 4,
        // and p99 is ceil(9.9) = 10, index 9.
        size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(samples.size()))) - 1;
        return samples[std::min(i, samples.size() - 1)];
    };
    t.medianMs = rank(0.5);
    t.p99Ms = rank(0.99);
    double total = std::accumulate(samples.begin(), samples.end(), 0.0);
    // Frames over total time, not a mean of rates: 10 ms and 30 ms give 50 fps.
    t.meanFps = total > 0 ? 1000.0 * static_cast<double>(samples.size()) / total : 0;
    return t;
}

void PrintFrameTimes(std::ostream& out, const FrameTimes& t) {
    char line[160];
    std::snprintf(line, sizeof line, "bench: %d frames, median %.2f ms, p99 %.2f ms, %.1f fps", t.frames, t.medianMs,
                  t.p99Ms, t.meanFps);
    out << line << std::endl;
}

}  // namespace app
