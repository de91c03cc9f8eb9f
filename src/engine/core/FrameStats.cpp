/*
 * Sorts a copy of the recorded frame times, reads the median, 95th percentile and maximum from it
 * by position, counts the times over budget, and formats the result in milliseconds.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The nearest-rank percentile of sorted samples: the smallest one that _Share of them do not exceed.
double Percentile(const std::vector<double>& _Sorted, double _Share) {
    // With 10 samples a share of 0.95 gives 9.5, rounded up to rank 10, which is index 9. _Sorted
    // must not be empty, or the clamp's upper bound would lie below its lower one.
    const auto rank = static_cast<std::size_t>(std::ceil(_Share * static_cast<double>(_Sorted.size())));
    return _Sorted[std::clamp<std::size_t>(rank, 1, _Sorted.size()) - 1];
}
} // namespace

FrameStats::Summary FrameStats::Summarise() const {
    Summary s;
    if (m_Samples.empty()) return s;
    std::vector<double> sorted = m_Samples;
    std::sort(sorted.begin(), sorted.end());
    s.frames = static_cast<int>(sorted.size());
    s.median = Percentile(sorted, 0.5);
    s.p95 = Percentile(sorted, 0.95);
    s.max = sorted.back();
    // upper_bound skips samples equal to c_Budget, so a frame of exactly that length is not
    // missed.
    s.missed = static_cast<int>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), c_Budget));
    return s;
}

std::string FrameStats::Report() const {
    const Summary s = Summarise();
    if (s.frames == 0) return "frame stats: no frames";
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame stats: %d frames, work time median %.2f ms, 95th percentile %.2f ms, "
                  "max %.2f ms; %d missed %.1f ms",
                  s.frames, s.median * 1000.0, s.p95 * 1000.0, s.max * 1000.0, s.missed, c_Budget * 1000.0);
    return line;
}
