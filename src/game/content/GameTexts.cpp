#include "game/content/GameTexts.h"

#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetProblems.h"
#include "engine/platform/Texts.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"

namespace {

// The keys the code names. Each is asked for as a literal (Texts::Get("window.title")), so a
// reader can find where a text is shown by its key.
// One key a line, so that a key is added or dropped in one line.
// clang-format off
const char* const c_CodeKeys[] = {
    "chest.collect",
    "chest.open",
    "collection.card.level",
    "collection.card.reach",
    "collection.deck.title",
    "collection.equip.cancel",
    "collection.equip.hint",
    "collection.equip.title",
    "collection.slot.equip",
    "collection.slot.level",
    "collection.tier.locked",
    "collection.tier.unlocked",
    "end.abandoned",
    "end.continue",
    "end.defeat",
    "end.league",
    "end.victory",
    "header.level",
    "home.deck.hint",
    "home.deck.level",
    "home.deck.title",
    "home.league.goal",
    "home.league.none",
    "home.league.off",
    "home.league.points",
    "home.league.promotion",
    "home.league.rank",
    "home.league.reward",
    "home.league.top",
    "home.name.caption",
    "home.name.placeholder",
    "home.play",
    "home.unlock.done",
    "home.unlock.keep",
    "home.unlock.level",
    "home.unlock.next",
    "home.unlock.points",
    "home.unlock.win",
    "home.unlock.xp",
    "hud.energy_max",
    "hud.extra_time.energy",
    "hud.extra_time.title",
    "hud.next",
    "league.empty.line",
    "league.empty.title",
    "loading.enemy_waiting",
    "loading.level",
    "loading.player_waiting",
    "loading.searching",
    "loading.versus",
    "notice.save.damaged_file",
    "notice.save.disk_error",
    "notice.save.disk_full",
    "notice.save.held",
    "notice.save.in_the_way",
    "notice.save.may_not_read",
    "notice.save.may_not_write",
    "notice.save.no_folder",
    "notice.save.not_a_file",
    "notice.save.other",
    "notice.save.read_only",
    "notice.save.too_many_damaged",
    "pause.resume",
    "pause.title",
    "popup.card.close",
    "popup.card.equip",
    "popup.card.level",
    "popup.card.max",
    "popup.card.reach",
    "popup.card.shards",
    "popup.card.upgrade",
    "popup.new_card.header",
    "popup.new_league.header",
    "reward.card.amount",
    "settings.close",
    "settings.effects",
    "settings.focus_pause",
    "settings.fullscreen",
    "settings.language",
    "settings.music",
    "settings.sound",
    "settings.title",
    "settings.vibration",
    "settings.window",
    "tab.combat",
    "tab.league",
    "tab.locked",
    "tab.upgrade",
    "tutorial.ok",
    "window.title",
};
// clang-format on

} // namespace

bool GameTexts::Load() {
    return Texts::Load(AssetFolder::Root() / Texts::c_Folder);
}

std::set<std::string> GameTexts::UsedKeys() {
    std::set<std::string> keys{std::begin(c_CodeKeys), std::end(c_CodeKeys)};
    // The designer files name theirs: a card's name and description by its key, its stats'
    // names, a league's name, the tutor's lines. The files are read as they are written, so a
    // card left out for a slip elsewhere in it does not make its texts look unused as well: the
    // slip is one problem.
    auto text = [](const nlohmann::json& _Json, const char* _Field) {
        const auto it = _Json.find(_Field);
        return it != _Json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::vector<AssetFile> cards = AssetFolder::LoadAll(GameAssets::c_CardsFolder);
    for (const AssetFile& file : cards) {
        CardData_GridObject card;
        card.m_Key = text(file.json, "m_Key");
        if (card.m_Key.empty()) continue;
        keys.insert(card.NameKey());
        keys.insert(card.DescKey());
        if (const auto stats = file.json.find("m_Stats"); stats != file.json.end() && stats->is_array())
            for (const nlohmann::json& stat : *stats)
                if (const std::string key = text(stat, "m_NameKey"); !key.empty()) keys.insert(key);
    }
    const std::vector<AssetFile> leagues = AssetFolder::LoadAll(GameAssets::c_LeaguesFolder);
    for (const AssetFile& file : leagues) {
        LeagueData league;
        league.m_LeagueKey = text(file.json, "m_LeagueKey");
        if (!league.m_LeagueKey.empty()) keys.insert(league.NameKey());
    }
    // With no card or no league at all, which is the one problem, their texts are not named too.
    std::vector<std::string> families;
    if (cards.empty()) families = {"card.", "stat."};
    if (leagues.empty()) families.push_back("league.");
    for (const std::string& key : Texts::EnglishKeys())
        for (const std::string& family : families)
            if (key.rfind(family, 0) == 0) keys.insert(key);
    const TutoSettings& tutorial = GameSettings::Tutorial();
    for (const TutoStep::TutoLine* line :
         {&tutorial.m_DragAndDrop.m_IntroLine, &tutorial.m_DragAndDrop.m_DragAndDropLine,
          &tutorial.m_DragAndDrop.m_LifeDepletionLine, &tutorial.m_Upgrade.m_PanelUpgradeLine,
          &tutorial.m_Upgrade.m_UpgradeLine, &tutorial.m_Upgrade.m_CloseLine, &tutorial.m_Upgrade.m_NameLine})
        keys.insert(line->m_TextKey);
    return keys;
}

void GameTexts::Check() {
    Load();
    for (const std::string& problem : Texts::Check(UsedKeys()))
        AssetProblems::Report(problem);
}
