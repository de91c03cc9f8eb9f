#pragma once
// The "battle-demo" scene: the match scene a few seconds into a busy fight, to look at the battle
// art at once: both grids nearly full of turrets, bullets, units and a laser beam in the lanes, a
// Meteor's blasts on the opponent's grid, and a board card held over a free slot of the player's.
void RegisterBattleDemoScene();
