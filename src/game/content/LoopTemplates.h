#pragma once
// LoopTemplates: the screens around a match, built from code at the 1080 x 1920 reference: the
// match-making screen with its card rows, the end screen, the reward flights' overlay, and the
// chest with its reward cards.

struct LoopTemplates final {
    static constexpr const char* c_LoadingCardUI = "LoadingCardUI";
    static constexpr const char* c_CardRewardUI = "CardRewardUI";
};

void RegisterLoopTemplates();
// The four views on their own canvas, over the preparation screen, in the scene being built.
struct MatchContext;
void BuildLoopScreens(const MatchContext& _Context);
