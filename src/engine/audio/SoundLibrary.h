#pragma once
// SoundLibrary: makes the game's sound bank from the designers' recipes at start-up.
//   <assets>/Sounds/<Family>.json  {"sounds": [ {"name": ..., "layers": [...]} or {"name": ...,
//                                   "file": "Recorded/x.ogg"} ]}, one family of sounds a file
//   <assets>/Music/<Name>.json     a loop: instruments, patterns of notes, a sequence of patterns
// Every field is described once in the tables of SoundLibrary.cpp (name, range, default, what it
// does); that description reads the files, reports unknown fields and writes docs/audio.md's
// reference. A recipe that is malformed, names a file that does not decode, renders silence or
// clips is an asset problem naming it, and is left out of the bank (it plays as silence).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"

// What a made sound measures, for the asset check and the designers' reference.
struct SoundFacts {
    std::string name;
    std::string family; // the file's name without .json; "Music" for loops
    bool music = false;
    double seconds = 0.0;
    float peakDb = 0.f; // dBFS of the loudest sample, at the recipe's volume
    float rmsDb = 0.f;  // dBFS of the whole sound's RMS, at the recipe's volume
};

class SoundLibrary final {
public:
    // A sound quieter than this everywhere renders silence; one louder than full scale clips.
    static constexpr float c_SilenceDb = -60.f;

    struct Result {
        std::shared_ptr<SoundBank> bank;
        std::vector<SoundFacts> facts;
    };
    // Reads and makes everything in the assets' Sounds and Music folders (AssetFolder). Problems
    // go to AssetProblems; a missing folder is one.
    static Result Load();

    // The field reference, as Markdown tables, for docs/audio.md.
    static std::string FieldReference();
};
