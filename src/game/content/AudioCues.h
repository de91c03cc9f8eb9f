#pragma once
// The game's audio listener (GameAudio) and its wiring to the events of the cards, the energy,
// the preparation screen's tabs and the popups, which the builder sees and the listener's own
// folder may not include. Built last, once every manager and screen exists.
void BuildGameAudio();
