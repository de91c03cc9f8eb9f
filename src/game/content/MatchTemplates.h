#pragma once
// The match templates this game builds from code:
//   "GridSlot_Player", "GridSlot_Neutral", "GridSlot_Enemy"   one slot of each grid (GridSlot),
//   sized to its grid and drawn as Settings/Grid.json says; the player's and the enemy's slots sit
//   on the ray-cast layers "GridSlot_Player" and "GridSlot_Enemy".
// Declares the template kind "GridSlot" for the asset checks.
void RegisterMatchTemplates();
