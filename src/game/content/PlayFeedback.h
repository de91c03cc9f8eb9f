#pragma once
// What the battlefield shows of a card played, either side's: every animator of the grid object
// placed hears the landing trigger (the turret drops onto its slots and squashes, the ring on its
// slots grows and fades). Visual only: nothing here is read by the match.
struct MatchContext;
void BuildPlayFeedback(const MatchContext& _Context);
