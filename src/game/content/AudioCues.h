#pragma once
// The game's audio listener (GameAudio) and its wiring to the events of the cards (played and
// upgraded), the energy, the player's level, the preparation screen's tabs and the popups (a
// promotion's its own), which the builder sees and the listener's own folder may not include.
// Built last, once every manager and screen exists; a scene without one of them (a test's) is
// heard without its sounds.
struct MatchContext;
class PreparationView;
void BuildGameAudio(const MatchContext& _Context, PreparationView* _Preparation);
