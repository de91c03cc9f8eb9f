#include "engine/backend/sdl/SdlAudioOutput.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace {
// How far ahead of the device the queue is kept: about three frames at 60 per second, enough to
// ride out an uneven frame, little enough that a shot is heard with its flash.
constexpr double c_AheadSeconds = 0.05;
// At most this much is mixed in one frame, however long the frame was.
constexpr double c_MaxFrameSeconds = 0.1;
constexpr int c_BytesPerFrame = 2 * static_cast<int>(sizeof(float));
} // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& _Error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _Error = std::string("cannot start the audio system: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = c_MixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = nullptr; // queued from the main thread
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device really takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        _Error = std::string("cannot open an audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    output->m_Device = device;
    SDL_PauseAudioDevice(device, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (m_Device == 0) return;
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::FramesWanted(double _Seconds) {
    if (SDL_GetAudioDeviceStatus(m_Device) != SDL_AUDIO_PLAYING) return 0;
    const double queued = static_cast<double>(SDL_GetQueuedAudioSize(m_Device)) / c_BytesPerFrame;
    const double ahead = c_AheadSeconds + std::min(_Seconds, c_MaxFrameSeconds);
    const double wanted = ahead * c_MixRate - queued;
    return wanted > 0.0 ? static_cast<int>(wanted) : 0;
}

void SdlAudioOutput::Write(const float* _Stereo, int _Frames) {
    if (_Frames > 0) SDL_QueueAudio(m_Device, _Stereo, static_cast<Uint32>(_Frames) * c_BytesPerFrame);
}

std::string SdlAudioOutput::DriverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "none";
}
