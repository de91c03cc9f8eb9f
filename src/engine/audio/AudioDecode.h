#pragma once
// AudioDecode: recorded sounds dropped in beside the recipes. WAV (PCM of 8, 16, 24 or 32 bits,
// or 32-bit float) is read by our own small reader: the format is a few fixed fields and needs no
// library. Ogg Vorbis is decoded by stb_vorbis (Debian's libstb), a well-kept decoder with no
// dependencies of its own. Both give one or two channels at the file's own rate.
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

class AudioDecode final {
public:
    // None, with why in _Error, when the bytes are not a sound we can play.
    static std::optional<AudioClip> Wav(std::string_view _Bytes, std::string& _Error);
    static std::optional<AudioClip> Vorbis(std::string_view _Bytes, std::string& _Error);
    // By the file name's extension (.wav or .ogg).
    static std::optional<AudioClip> File(std::string_view _FileName, std::string_view _Bytes,
                                         std::string& _Error);
};
