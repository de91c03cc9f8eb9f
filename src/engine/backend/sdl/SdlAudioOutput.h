#pragma once
// SdlAudioOutput: the desktop's sound device, through SDL's own audio (no mixing library: the
// game mixes itself, see Mixer). The mix is queued from the main thread each frame, topped up to
// a little more than a frame's worth ahead of the device, so there is no audio thread of ours and
// nothing to lock; a stalled frame at worst runs the queue dry for a moment.
//
// A machine without a working device (no sound server, a bogus SDL_AUDIODRIVER) gets none: Open
// says why in one line and the game goes on silent. A device that dies while playing stops
// taking samples; the queue then never grows and the game never waits on it.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Starts SDL's audio and opens the default device at the mix's format; none, with why in
    // _Error, when it cannot.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& _Error);

    int FramesWanted(double _Seconds) override;
    void Write(const float* _Stereo, int _Frames) override;

    std::string DriverName() const;

private:
    SdlAudioOutput() = default;
    SDL_AudioDeviceID m_Device = 0;
};
