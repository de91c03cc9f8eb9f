#pragma once
// MatchContext: the managers of the scene "Game", as its builders make them. Each builder adds
// the ones it makes and hands the components it builds the ones they need; a component never
// looks a manager up for itself.
#include "engine/core/Object.h"

class AIManager;
class CardBoardView;
class CardManager;
class CurrencyManager;
class EnergyManager;
class FSMManager;
class GameManager;
class GridManager;
class InputManager;
class LeagueManager;
class MainCamera;
class PlayerManager;
class PopupManager;
class VibrationManager;

struct MatchContext {
    Ref<FSMManager> m_Phases;
    Ref<MainCamera> m_Camera;
    Ref<VibrationManager> m_Vibration;
    Ref<GameManager> m_Game;
    Ref<CurrencyManager> m_Currencies;
    Ref<PlayerManager> m_Player;
    Ref<PopupManager> m_Popups;
    Ref<GridManager> m_Grids;
    Ref<EnergyManager> m_Energy;
    Ref<CardManager> m_Cards;
    Ref<InputManager> m_Input;
    Ref<AIManager> m_AI;
    Ref<LeagueManager> m_Leagues;
    // The match HUD's board: the cards, the next card and the energy gauge.
    Ref<CardBoardView> m_Board;
};
