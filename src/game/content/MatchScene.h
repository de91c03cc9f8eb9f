#pragma once
// The match's part of the scene "Game": the lifecycle (GameManager), the three grids with their
// manager, the energy, the cards and the opponent's director, each tuned from assets/Settings.
// Called by the scene builder after the core managers; adds what it makes to _Context.
struct MatchContext;
void BuildMatchObjects(MatchContext& _Context);
// Once every manager of the scene is made: hands the match's spine the ones it uses.
void HandInMatchManagers(const MatchContext& _Context);
