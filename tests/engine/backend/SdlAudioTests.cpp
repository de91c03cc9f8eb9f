// The desktop's sound device: opened through SDL's dummy driver it takes the mix a frame ahead;
// a driver that does not exist is one line saying why, never a crash or a wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlAudioOutput.h"

namespace {
// Sets SDL_AUDIODRIVER for one test, restoring what was there.
class AudioDriver final {
public:
    explicit AudioDriver(const char* _Name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_Old = old;
        setenv("SDL_AUDIODRIVER", _Name, 1);
    }
    ~AudioDriver() {
        if (m_Old.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", m_Old.c_str(), 1);
    }

private:
    std::string m_Old;
};
} // namespace

TEST(SdlAudioOutputTest, TheDummyDeviceTakesAFramesWorthAheadAndNoMore) {
    AudioDriver driver("dummy");
    std::string error;
    std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open(error);
    ASSERT_TRUE(output) << error;
    EXPECT_EQ(output->DriverName(), "dummy");
    const int first = output->FramesWanted(1.0 / 60.0);
    EXPECT_GT(first, 800);
    EXPECT_LT(first, c_MixRate / 5);
    const std::vector<float> silence(static_cast<std::size_t>(first) * 2, 0.f);
    output->Write(silence.data(), first);
    // Just filled: what is wanted now is at most what the device played meanwhile.
    EXPECT_LT(output->FramesWanted(1.0 / 60.0), first / 2);
}

TEST(SdlAudioOutputTest, ADriverThatDoesNotExistSaysSoAndOpensNothing) {
    AudioDriver driver("no-such-driver");
    std::string error;
    EXPECT_FALSE(SdlAudioOutput::Open(error));
    EXPECT_NE(error.find("cannot start the audio system"), std::string::npos) << error;
}
