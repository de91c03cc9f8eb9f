#pragma once
// FrameStats: how long the frames of a run took to make (input, the scene's frame and the render,
// without the wait for the next frame), summed up as a player feels them: the typical frame, the
// slow one in twenty, the worst, and how many missed the budget of a 60 Hz display.
#include <string>
#include <vector>

class FrameStats final {
public:
    // 1/60 s: a frame that takes longer shows late on a 60 Hz display.
    static constexpr double c_Budget = 1.0 / 60.0;

    struct Summary {
        int frames = 0;
        double median = 0.0; // seconds; nearest rank, so every figure is a frame that happened
        double p95 = 0.0;
        double max = 0.0;
        int missed = 0; // frames over c_Budget
    };

    // Frames before _FirstFrame (counted from 1) are left out: a run that scripts its way to a
    // screen measures that screen alone.
    explicit FrameStats(int _FirstFrame = 1) : m_FirstFrame(_FirstFrame) {}

    // The next frame's work time.
    void Add(double _Seconds) {
        if (++m_Frame >= m_FirstFrame) m_Samples.push_back(_Seconds);
    }
    Summary Summarise() const;
    // One line: "frame stats: 600 frames, work time median 5.20 ms, 95th percentile ...".
    std::string Report() const;

private:
    int m_FirstFrame;
    int m_Frame = 0;
    std::vector<double> m_Samples;
};
