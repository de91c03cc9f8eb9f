#pragma once
// The progression's templates (currency line, popup contents) and its scene objects: the
// currency, player and popup managers, and the information popup over its own canvas.
void RegisterProgressionTemplates();
// Into the game scene, after the match lifecycle and before the cards, which announce their
// unlocks as they wake.
struct MatchContext;
void BuildProgressionObjects(MatchContext& _Context);
