#pragma once
// The match HUD, built from code with its designer values from Settings/Hud.json:
//   BuildMatchHud()          the phase binding, the event system and the HUD canvas with the
//                            clock view (TimerView) and the board view (CardBoardView), which
//                            it adds to the context
//   RegisterHudTemplates()   "CardBoardUI" (one board card) and "EnergyPackUI" (one gauge cell)
void RegisterHudTemplates();
struct MatchContext;
void BuildMatchHud(MatchContext& _Context);

struct HudTemplates final {
    static constexpr const char* c_CardBoardUI = "CardBoardUI";
    static constexpr const char* c_EnergyPackUI = "EnergyPackUI";
};
