#include "game/content/GameContent.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetProblems.h"
#include "game/cards/CardData.h"
#include "game/cards/LeagueData.h"
#include "game/content/CombatTemplates.h"
#include "game/content/GameAssets.h"
#include "game/content/GameScenes.h"
#include "game/content/GameSettings.h"
#include "game/content/MatchTemplates.h"
#include "game/core/Constants.h"
#include "game/core/GameLayers.h"
#include "game/core/PseudoPool.h"

void RegisterGameContent() {
    GameLayers::Register();
    RegisterCombatTemplates();
    RegisterMatchTemplates();
    RegisterGameScenes();
}

namespace {
// What only the whole set of assets can tell.
void CheckAssetSet() {
    const std::vector<CardData*>& cards = GameAssets::Cards();
    if (cards.empty()) Log::Error(std::string(GameAssets::c_CardsFolder) + ": no usable card");
    int startCards = 0;
    for (const CardData* card : cards)
        startCards += card->m_UnlockAtStart ? 1 : 0;
    // The first board is dealt from the starting cards alone.
    if (!cards.empty() &&
        (startCards < Constants::c_BoardCardCount || startCards > Constants::c_DeckCardCount))
        Log::Error(std::string(GameAssets::c_CardsFolder) + ": " + std::to_string(startCards) +
                   " cards have m_UnlockAtStart; the first deck needs " +
                   std::to_string(Constants::c_BoardCardCount) + " to " +
                   std::to_string(Constants::c_DeckCardCount));

    const std::vector<LeagueData*>& leagues = GameAssets::Leagues();
    if (leagues.empty()) Log::Error(std::string(GameAssets::c_LeaguesFolder) + ": no usable league");
    std::map<int, std::string> orders;
    for (const LeagueData* league : leagues) {
        auto [it, fresh] = orders.emplace(league->m_Order, league->m_LeagueKey);
        if (!fresh)
            Log::Error(std::string(GameAssets::c_LeaguesFolder) + ": leagues \"" + it->second + "\" and \"" +
                       league->m_LeagueKey + "\" share m_Order " + std::to_string(league->m_Order));
    }

    if (GameAssets::PseudoPoolNames().empty())
        Log::Error(std::string(GameAssets::c_PseudosFolder) + ": no usable pool");
}
} // namespace

int ValidateGameAssets() {
    RegisterGameContent();
    // Every problem is an error line; the same problem met by several loaders is written once,
    // and counting the distinct lines counts the problems.
    LogCapture capture(true);
    AssetProblems once;
    GameAssets::Reload();
    CheckAssetSet();
    GameSettings::Validate();
    // Every registered template must build.
    for (const std::string& name : TemplateLibrary::Names())
        TemplateLibrary::Prototype(name);
    const std::vector<std::string> errors = capture.Messages(LogLevel::ERROR);
    return static_cast<int>(std::set<std::string>(errors.begin(), errors.end()).size());
}
