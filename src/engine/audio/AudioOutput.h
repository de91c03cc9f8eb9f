#pragma once
// AudioOutput: where a mix goes, stereo float frames at c_MixRate: the desktop's device, a WAV
// file, nothing. Each frame the audio asks how many frames the output wants for the time that
// frame lasted, mixes them and hands them over.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The frames wanted now, for a frame that lasted _Seconds of real time.
    virtual int FramesWanted(double _Seconds) = 0;
    // _Frames frames, interleaved left and right, each sample within -1..1.
    virtual void Write(const float* _Stereo, int _Frames) = 0;
};
