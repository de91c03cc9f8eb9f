#pragma once
// BattleContext: the match's managers that what stands and flies on the battlefield works with.
// Playing a card hands it to the object the card puts down before that object wakes; a turret
// hands it on to its behaviour and the behaviour to what it fires.
#include "engine/core/Object.h"

class CardManager;
class EnergyManager;
class GameManager;
class GridManager;

struct BattleContext {
    // The match: its end, its bases, its side limits.
    Ref<GameManager> m_Game;
    // The cards each side plays, which the support turrets follow.
    Ref<CardManager> m_Cards;
    Ref<GridManager> m_Grids;
    Ref<EnergyManager> m_Energy;
};
