#pragma once
// The combat templates this game builds from code: the life bars and both sides' bases.
//   "LifeBar_Player", "LifeBar_Enemy"            a turret's bar (LifeBar)
//   "LifeBar_Base_Player", "LifeBar_Base_Enemy"  a base's bar with its life number (LifeBar_WithText)
//   "MainObject_Player", "MainObject_Enemy"      the bases (MainObject), tuned by Settings/MainObject.json
// Declares the template kinds "LifeBar" and "MainObject" for the asset checks.
void RegisterCombatTemplates();
