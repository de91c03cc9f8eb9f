#pragma once
// --render-audio DIR: makes every sound and music loop from its recipe, as the game does at
// start-up, and writes each to DIR/<family>/<name>.wav, each family's sounds one after another
// to DIR/<family>.wav (for its spectrogram), and a table of their lengths and levels to stdout.
// So a designer hears what a recipe makes without playing to the moment it sounds. Returns the
// number of problems met (recipes left out).
#include <filesystem>

int RenderAudio(const std::filesystem::path& _Folder);
