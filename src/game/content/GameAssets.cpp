#include "game/content/GameAssets.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AssetReader.h"
#include "game/cards/CardData.h"
#include "game/cards/LeagueData.h"
#include "game/combat/GameSystem.h"
#include "game/combat/IStatModifier.h"
#include "game/content/GameSettings.h"
#include "game/core/PseudoPool.h"
#include "game/core/TemplateKinds.h"

namespace {
struct Store {
    bool cardsLoaded = false;
    std::vector<std::unique_ptr<CardData>> cards;
    std::vector<CardData*> cardViews;
    bool leaguesLoaded = false;
    std::vector<std::unique_ptr<LeagueData>> leagues;
    std::vector<LeagueData*> leagueViews;
    bool pseudosLoaded = false;
    std::map<std::string, std::unique_ptr<PseudoPool>> pseudos;
    std::optional<std::vector<AssetFile>> settings;
};

Store& Current() {
    static Store s_Store;
    return s_Store;
}
// Stores dropped by Reload: what they handed out stays valid for the whole run.
std::vector<std::unique_ptr<Store>>& Retired() {
    static std::vector<std::unique_ptr<Store>> s_Retired;
    return s_Retired;
}

std::string Stem(const std::string& _FileName) {
    return std::filesystem::path(_FileName).stem().string();
}

bool TakesStat(const GameObject& _Object, const std::string& _Key) {
    for (const auto& component : _Object.Components())
        if (const auto* modifier = dynamic_cast<const IStatModifier*>(component.get()))
            if (const StatBlock* block = modifier->GetStatBlock(); block && block->AcceptsStat(_Key))
                return true;
    return false;
}

// A stat sent to the unit reaches it only through a component of the object itself that takes
// it; for the card's templates that exist already, a stat none of them takes is named.
void CheckStatsAreTaken(const AssetReader& _Reader, const CardData& _Card,
                        const std::vector<NamedTemplate>& _Receivers) {
    std::vector<std::pair<std::string, const GameObject*>> objects;
    for (const NamedTemplate& t : _Receivers)
        if (const Component* prototype = TemplateLibrary::Prototype(t.name))
            objects.emplace_back(t.name, prototype->GetGameObject());
    for (std::size_t i = 0; i < _Card.m_Stats.size(); ++i) {
        const CardStat& stat = _Card.m_Stats[i];
        if (!stat.m_SendToUnit || !GameSystem::IsStatKey(stat.m_Key)) continue;
        std::string deaf;
        for (const auto& [name, object] : objects)
            if (!TakesStat(*object, stat.m_Key)) deaf += (deaf.empty() ? "\"" : " nor \"") + name + "\"";
        if (!deaf.empty())
            _Reader.Fail("m_Stats[" + std::to_string(i) + "].m_Key",
                         "no component of " + deaf + " takes stat \"" + stat.m_Key + "\"");
    }
}

void LoadCards(Store& _Store) {
    _Store.cardsLoaded = true;
    std::map<std::string, std::string> keyFiles;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_CardsFolder)) {
        AssetReader reader(file);
        std::unique_ptr<CardData> card = CardData::FromAsset(reader);
        reader.ReportUnknownFields();
        if (!card) continue;
        std::vector<NamedTemplate> receivers; // the built ones that take the card's stats
        for (const NamedTemplate& t : card->NamedTemplates()) {
            if (!reader.Has(t.field)) continue; // reported as missing
            if (TemplateKinds::CheckField(reader, t.field, t.kind, t.name) && t.receivesStats &&
                TemplateKinds::IsDeclared(t.kind))
                receivers.push_back(t);
        }
        CheckStatsAreTaken(reader, *card, receivers);
        GameAssets::CheckSprite(reader, "m_Icon", card->m_Icon.name, true);
        if (reader.Has("m_GreyIcon"))
            GameAssets::CheckSprite(reader, "m_GreyIcon", card->m_GreyIcon.name, true);
        for (std::size_t i = 0; i < card->m_Stats.size(); ++i)
            GameAssets::CheckSprite(reader, "m_Stats[" + std::to_string(i) + "].m_Icon",
                                    card->m_Stats[i].m_Icon.name, false);
        if (!card->m_Key.empty()) {
            auto [it, fresh] = keyFiles.emplace(card->m_Key, file.fileName);
            if (!fresh) reader.Fail("m_Key", "key \"" + card->m_Key + "\" is already used by " + it->second);
        }
        if (!reader.Ok()) continue;
        _Store.cardViews.push_back(card.get());
        _Store.cards.push_back(std::move(card));
    }
}

void LoadLeagues(Store& _Store) {
    _Store.leaguesLoaded = true;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_LeaguesFolder)) {
        AssetReader reader(file);
        if (!file.json.is_object()) continue;
        auto league = std::make_unique<LeagueData>(LeagueData::FromAsset(reader));
        GameAssets::CheckSprite(reader, "m_LeagueIcon", league->m_LeagueIcon.name, true);
        reader.ReportUnknownFields();
        if (!reader.Ok()) continue;
        _Store.leagueViews.push_back(league.get());
        _Store.leagues.push_back(std::move(league));
    }
}

void LoadPseudos(Store& _Store) {
    _Store.pseudosLoaded = true;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_PseudosFolder)) {
        AssetReader reader(file);
        if (!file.json.is_object()) continue;
        PseudoPool pool = PseudoPool::FromAsset(reader, Stem(file.fileName));
        reader.ReportUnknownFields();
        if (!reader.Ok()) continue;
        std::string name = pool.GetName();
        _Store.pseudos[name] = std::make_unique<PseudoPool>(std::move(pool));
    }
}
} // namespace

const std::vector<CardData*>& GameAssets::Cards() {
    Store& s = Current();
    if (!s.cardsLoaded) LoadCards(s);
    return s.cardViews;
}

CardData* GameAssets::FindCard(const std::string& _Key) {
    for (CardData* card : Cards())
        if (card->m_Key == _Key) return card;
    return nullptr;
}

const std::vector<LeagueData*>& GameAssets::Leagues() {
    Store& s = Current();
    if (!s.leaguesLoaded) LoadLeagues(s);
    return s.leagueViews;
}

const PseudoPool* GameAssets::FindPseudoPool(const std::string& _Name) {
    Store& s = Current();
    if (!s.pseudosLoaded) LoadPseudos(s);
    auto it = s.pseudos.find(_Name);
    return it == s.pseudos.end() ? nullptr : it->second.get();
}

std::vector<std::string> GameAssets::PseudoPoolNames() {
    Store& s = Current();
    if (!s.pseudosLoaded) LoadPseudos(s);
    std::vector<std::string> names;
    for (const auto& [name, pool] : s.pseudos)
        names.push_back(name);
    return names;
}

const AssetFile* GameAssets::Settings(const std::string& _Name) {
    Store& s = Current();
    if (!s.settings) s.settings = AssetFolder::LoadAll(c_SettingsFolder);
    for (const AssetFile& file : *s.settings)
        if (Stem(file.fileName) == _Name) return &file;
    Log::Error(std::string(c_SettingsFolder) + "/" + _Name + ".json: missing settings file");
    return nullptr;
}

bool GameAssets::CheckSprite(const AssetReader& _Reader, std::string_view _Field, const std::string& _Name,
                             bool _Required) {
    if (_Name.empty()) {
        if (_Required && _Reader.Has(_Field)) _Reader.Fail(_Field, "empty sprite name");
        return !_Required;
    }
    if (SpriteExists(_Name)) return true;
    _Reader.Fail(_Field, "no sprite \"" + _Name + "\" in " + std::string(c_SpritesFolder));
    return false;
}

bool GameAssets::SpriteExists(const std::string& _Name) {
    std::error_code error;
    return std::filesystem::is_regular_file(AssetFolder::Root() / c_SpritesFolder / (_Name + ".svg"), error);
}

void GameAssets::Reload() {
    auto retired = std::make_unique<Store>(std::move(Current()));
    Retired().push_back(std::move(retired));
    Current() = Store{};
    GameSettings::Reload();
}
