#pragma once
// The game's audio listener (GameAudio) and its wiring to the events of the cards (played and
// upgraded), the energy, the player's level, the preparation screen's tabs and the popups (a
// promotion's its own), which the builder sees and the listener's own folder may not include.
// Built last, once every manager and screen exists; a scene without one of them (a test's) is
// heard without its sounds.
#include <string>
#include <vector>

class SoundBank;

struct MatchContext;
class PreparationView;
void BuildGameAudio(const MatchContext& _Context, PreparationView* _Preparation);

// Every name the game plays: GameSounds' sounds and each spell card's, and GameSounds' loops.
struct PlayedSounds {
    std::vector<std::string> sounds;
    std::vector<std::string> loops;
};
PlayedSounds PlayedSoundNames();
// Names as an asset problem each played name that the bank does not hold: a recipe missing, or
// one that could not be made.
void CheckPlayedSounds(const SoundBank& _Bank);
