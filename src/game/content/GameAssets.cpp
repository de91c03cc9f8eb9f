/*
 * Loads cards, leagues, opponent profiles, name pools and settings from their JSON folders on
 * first use and keeps them in one static store. Accessors check a loaded flag, run the matching
 * loader if needed, then hand out raw pointers into that store. A loader wraps each file in an
 * AssetReader, which collects the problems, and an asset whose reader is not Ok is left out while
 * the rest go on. Loading cards also registers their previews and turrets in the template library.
 * Reload retires the store instead of destroying it, so earlier pointers keep working.
 */
#include "game/content/GameAssets.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/platform/AssetProblems.h"
#include "engine/platform/AssetReader.h"
#include "game/ai/AIProfileData.h"
#include "game/cards/CardData.h"
#include "game/cards/LeagueData.h"
#include "game/cards/TurretDesign.h"
#include "game/combat/GameSystem.h"
#include "game/combat/IStatModifier.h"
#include "game/content/AITemplates.h"
#include "game/content/CardFields.h"
#include "game/content/GameSettings.h"
#include "game/content/PreviewTemplates.h"
#include "game/content/TurretTemplates.h"
#include "game/core/PseudoPool.h"
#include "game/core/TemplateKinds.h"

namespace {
// The unique_ptr lists own the assets and the view lists hold the same objects, in the same order,
// as the plain pointers callers get. Both must be filled together. Moving a Store leaves the
// assets at their addresses, which is what lets Reload retire one.
struct Store {
    bool cardsLoaded = false;
    std::vector<std::unique_ptr<CardData>> cards;
    std::vector<CardData*> cardViews;
    // None until the cards are loaded, and none again once a file's flag cannot be read; 0 is a
    // real count.
    std::optional<int> startCards;
    // The transparent comparison lets HasCardFile look up a string_view without building a string.
    std::set<std::string, std::less<>> cardFileKeys; // every key a card file names, loaded or not
    bool leaguesLoaded = false;
    std::vector<std::unique_ptr<LeagueData>> leagues;
    std::vector<LeagueData*> leagueViews;
    bool profilesLoaded = false;
    std::vector<std::unique_ptr<AIProfileData>> profiles;
    std::vector<const AIProfileData*> profileViews;
    bool pseudosLoaded = false;
    std::map<std::string, std::unique_ptr<PseudoPool>> pseudos;
    // The optional is its own loaded flag: an empty list means the folder was read and held
    // nothing, and it is not read again.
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

// Drops the folder and the last extension only: "Opponents.json" gives "Opponents", "a.b.json"
// gives "a.b".
std::string Stem(const std::string& _FileName) {
    return std::filesystem::path(_FileName).stem().string();
}

// Asks each component that is also an IStatModifier; one without a stat block is passed over, and
// the first block that accepts the key settles it.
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
    // Receivers without a prototype are dropped here, so with none left no stat can be reported.
    std::vector<std::pair<std::string, const GameObject*>> objects;
    for (const NamedTemplate& t : _Receivers)
        if (const Component* prototype = TemplateLibrary::Prototype(t.name))
            objects.emplace_back(t.name, prototype->GetGameObject());
    for (std::size_t i = 0; i < _Card.m_Stats.size(); ++i) {
        const CardStat& stat = _Card.m_Stats[i];
        // Only stats sent to the unit under a known stat key are checked.
        if (!stat.m_SendToUnit || !GameSystem::IsStatKey(stat.m_Key)) continue;
        std::string deaf;
        // Collects each receiver that does not take the stat, so a single one is enough to fail
        // the card. With two such templates A and B the message reads: no component of "A" nor "B"
        // takes stat "x".
        for (const auto& [name, object] : objects)
            if (!TakesStat(*object, stat.m_Key)) deaf += (deaf.empty() ? "\"" : " nor \"") + name + "\"";
        if (!deaf.empty())
            _Reader.Fail("m_Stats[" + std::to_string(i) + "].m_Key",
                         "no component of " + deaf + " takes stat \"" + stat.m_Key + "\"");
    }
}

// A card that describes its turret names two templates of its own: neither may be one the game
// builds, nor one another card of the folder describes already (_Defined: the file of each).
// When all is well, the turrets are registered; whether they are.
bool DefineTurret(const AssetReader& _Reader, const CardData& _Card,
                  std::map<std::string, std::string>& _Defined) {
    // The bare file name is what a later card's message shows when it claims the same template.
    const std::string file = std::filesystem::path(_Reader.FileName()).filename().string();
    for (bool isPlayer : {true, false}) {
        const std::string& name = _Card.GetEntityTemplate(isPlayer)->GetName();
        const char* field = isPlayer ? "m_PlayerEntityTemplate" : "m_EnemyEntityTemplate";
        // One name for both sides has been named by the card's read.
        if (name.empty() || (!isPlayer && name == _Card.GetEntityTemplate(true)->GetName())) continue;
        // emplace keeps the first file to claim a name, so the later card is the one that fails. A
        // name already in the library passes if it belongs to a card's turret, as it can when the
        // folder is read again after Reload.
        if (auto [it, fresh] = _Defined.emplace(name, file); !fresh)
            _Reader.Fail(field, "template \"" + name + "\" is also described by " + it->second);
        else if (TemplateLibrary::Has(name) && !IsCardTurret(name))
            _Reader.Fail(field, "template \"" + name +
                                    "\" is one the game builds; a card that describes its turret names "
                                    "templates of its own");
    }
    // Ok covers the whole card, not just the two names: a problem found earlier in its read also
    // keeps its turrets from being registered.
    if (!_Reader.Ok()) return false;
    RegisterCardTurrets(_Card);
    return true;
}

void LoadCards(Store& _Store) {
    // Set before any file is read, so that a call to Cards() from within the load would see the
    // partial list rather than start a second load.
    _Store.cardsLoaded = true;
    std::map<std::string, std::string> keyFiles;
    std::map<std::string, std::string> turretFiles;
    _Store.startCards = 0;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_CardsFolder)) {
        AssetReader reader(file);
        // The key is taken from the raw JSON, before the card is read, so that a card refused
        // below still has its key known and its preview registered.
        if (const auto key = file.json.find("m_Key"); key != file.json.end() && key->is_string()) {
            _Store.cardFileKeys.insert(key->get<std::string>());
            RegisterCardPreview(key->get<std::string>());
        }
        std::unique_ptr<CardData> card = ReadCardAsset(reader);
        reader.ReportUnknownFields();
        if (!card) continue;
        const bool describesTurret = DescribesTurret(reader);
        const bool describedTurretMade = card->GetTurretDesign() && DefineTurret(reader, *card, turretFiles);
        const auto unlock = file.json.find("m_UnlockAtStart");
        // Once reset, the count stays none for the remaining files, because the next branch needs
        // a value. Flags true, missing, true give 1, none, none.
        if (unlock == file.json.end() || !unlock->is_boolean())
            _Store.startCards.reset(); // the card's read has named the field
        else if (_Store.startCards && card->m_UnlockAtStart)
            ++*_Store.startCards;
        // The card's read has checked every template name it holds; a wrong one was left empty.
        // A turret the card describes but that could not be made has been named already.
        if (!describesTurret || describedTurretMade) {
            std::vector<NamedTemplate> receivers; // the built ones that take the card's stats
            for (const NamedTemplate& t : card->NamedTemplates())
                if (!t.name.empty() && t.receivesStats && TemplateKinds::IsDeclared(t.kind))
                    receivers.push_back(t);
            CheckStatsAreTaken(reader, *card, receivers);
        }
        // The key is claimed before the Ok check, so a card refused for another problem still
        // holds its key and a later file using it is reported too.
        if (!card->m_Key.empty()) {
            auto [it, fresh] = keyFiles.emplace(card->m_Key, file.fileName);
            if (!fresh) reader.Fail("m_Key", "key \"" + card->m_Key + "\" is already used by " + it->second);
        }
        if (!reader.Ok()) continue;
        // The view is taken first, since the move on the next line empties card.
        _Store.cardViews.push_back(card.get());
        _Store.cards.push_back(std::move(card));
    }
}

// Leagues are ranked by m_Order, so two leagues of one order rank in no defined way and a gap
// means a league file is missing. Both are named on the league that comes second; the leagues
// stay usable, since the game keeps its place in the list by index, not by order.
void CheckLeagueOrders(std::vector<std::pair<int, const AssetReader*>> _Orders) {
    // A stable sort keeps file order among equal orders, so the later file is the one that gets
    // the message.
    std::stable_sort(_Orders.begin(), _Orders.end(),
                     [](const auto& _A, const auto& _B) { return _A.first < _B.first; });
    // Compares neighbours only, so the lowest order may be any number. Orders 1, 2, 2, 5 report
    // the second 2 as a repeat and 5 as leaving out 3 to 4; with 4 in place of 5, only 3 is named.
    for (std::size_t i = 1; i < _Orders.size(); ++i) {
        const auto& [previous, before] = _Orders[i - 1];
        const auto& [order, reader] = _Orders[i];
        const std::string beforeFile = std::filesystem::path(before->FileName()).filename().string();
        if (order == previous)
            reader->Fail("m_Order", std::to_string(order) + " is also the order of " + beforeFile);
        else if (static_cast<std::int64_t>(order) - previous > 1)
            reader->Fail("m_Order", "no league has order " + std::to_string(previous + 1) +
                                        (order - previous > 2 ? " to " + std::to_string(order - 1) : "") +
                                        ", between " + beforeFile + " and this one: is a league missing?");
    }
}

void LoadLeagues(Store& _Store) {
    _Store.leaguesLoaded = true;
    const std::vector<AssetFile> files = AssetFolder::LoadAll(GameAssets::c_LeaguesFolder);
    std::vector<AssetReader> readers;
    // orders keeps pointers to these readers. Without the reserve, a growing vector would move
    // them and leave those pointers dangling.
    readers.reserve(files.size());
    // Every order read, refused leagues included: a league refused for its colour still holds
    // its place, and the next one is no gap.
    std::vector<std::pair<int, const AssetReader*>> orders;
    for (const AssetFile& file : files) {
        if (!file.json.is_object()) {
            AssetReader reader(file); // reports it
            continue;
        }
        const AssetReader& reader = readers.emplace_back(file);
        auto league = std::make_unique<LeagueData>(ReadLeagueAsset(reader));
        reader.ReportUnknownFields();
        const auto order = file.json.find("m_Order");
        if (order != file.json.end() && order->is_number_integer() &&
            order->get<std::int64_t>() == league->m_Order)
            orders.emplace_back(league->m_Order, &reader);
        if (!reader.Ok()) continue;
        _Store.leagueViews.push_back(league.get());
        _Store.leagues.push_back(std::move(league));
    }
    // Runs after the loop because a gap can only be seen over the whole set.
    CheckLeagueOrders(std::move(orders));
}

void LoadProfiles(Store& _Store) {
    _Store.profilesLoaded = true;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_AIProfilesFolder)) {
        AssetReader reader(file);
        // The file name without its extension is passed in as the profile's name.
        std::unique_ptr<AIProfileData> profile = LoadAIProfile(reader, Stem(file.fileName));
        reader.ReportUnknownFields();
        if (!profile || !reader.Ok()) continue;
        _Store.profileViews.push_back(profile.get());
        _Store.profiles.push_back(std::move(profile));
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
        // Copied out before the pool is moved into the map, as the name is needed for the key.
        std::string name = pool.GetName();
        _Store.pseudos[name] = std::make_unique<PseudoPool>(std::move(pool));
    }
}
} // namespace

void GameAssets::RegisterCardTemplates() {
    Store& s = Current();
    // A first load registers the templates as it goes, so there is nothing to repeat.
    if (!s.cardsLoaded) {
        LoadCards(s);
        return;
    }
    // Previews come back for every key a file names, turrets only for the cards that were kept.
    for (const std::string& key : s.cardFileKeys)
        RegisterCardPreview(key);
    for (const CardData* card : s.cardViews)
        RegisterCardTurrets(*card);
}

// The reference is to the current store's own list, which Reload empties; across a Reload, keep
// the card pointers and not the list.
const std::vector<CardData*>& GameAssets::Cards() {
    Store& s = Current();
    if (!s.cardsLoaded) LoadCards(s);
    return s.cardViews;
}

// Null when no loaded card has the key, even if a refused file names it; HasCardFile tells those
// cases apart.
CardData* GameAssets::FindCard(const std::string& _Key) {
    for (CardData* card : Cards())
        if (card->m_Key == _Key) return card;
    return nullptr;
}

bool GameAssets::HasCardFile(std::string_view _Key) {
    Store& s = Current();
    if (!s.cardsLoaded) LoadCards(s);
    return s.cardFileKeys.count(_Key) != 0;
}

bool GameAssets::HasCardFiles() {
    Store& s = Current();
    if (!s.cardsLoaded) LoadCards(s);
    return !s.cardFileKeys.empty();
}

std::optional<int> GameAssets::StartCardFileCount() {
    Store& s = Current();
    if (!s.cardsLoaded) LoadCards(s);
    return s.startCards;
}

const std::vector<LeagueData*>& GameAssets::Leagues() {
    Store& s = Current();
    if (!s.leaguesLoaded) LoadLeagues(s);
    return s.leagueViews;
}

const std::vector<const AIProfileData*>& GameAssets::AIProfiles() {
    Store& s = Current();
    if (!s.profilesLoaded) LoadProfiles(s);
    return s.profileViews;
}

const std::vector<const AIProfileData*>& GameAssets::LoadedAIProfiles() {
    return Current().profileViews;
}

const PseudoPool* GameAssets::FindPseudoPool(const std::string& _Name) {
    Store& s = Current();
    if (!s.pseudosLoaded) LoadPseudos(s);
    auto it = s.pseudos.find(_Name);
    return it == s.pseudos.end() ? nullptr : it->second.get();
}

// The names come out sorted, as the map is ordered by name.
std::vector<std::string> GameAssets::PseudoPoolNames() {
    Store& s = Current();
    if (!s.pseudosLoaded) LoadPseudos(s);
    std::vector<std::string> names;
    for (const auto& [name, pool] : s.pseudos)
        names.push_back(name);
    return names;
}

// Looks at the disk on each call and loads nothing. An empty name would ask for ".json", so it is
// refused first, and a failed lookup counts as no file instead of throwing.
bool GameAssets::HasPseudoPoolFile(const std::string& _Name) {
    std::error_code error;
    return !_Name.empty() &&
           std::filesystem::exists(AssetFolder::Root() / c_PseudosFolder / (_Name + ".json"), error);
}

const AssetFile* GameAssets::Settings(const std::string& _Name) {
    Store& s = Current();
    if (!s.settings) s.settings = AssetFolder::LoadAll(c_SettingsFolder);
    // The pointer returned stays good because the list is not changed after its load, and Reload
    // moves it whole into the retired store.
    for (const AssetFile& file : *s.settings)
        if (Stem(file.fileName) == _Name) return &file;
    AssetProblems::Report(std::string(c_SettingsFolder) + "/" + _Name + ".json: missing settings file");
    return nullptr;
}

bool GameAssets::CheckSprite(const AssetReader& _Reader, std::string_view _Field, const std::string& _Name,
                             bool _Required) {
    // An empty name is fine when optional. When required it returns false, with a message only if
    // the field is present.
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
    // A directory that happens to be named like the sprite does not count.
    return std::filesystem::is_regular_file(AssetFolder::Root() / c_SpritesFolder / (_Name + ".svg"), error);
}

void GameAssets::Reload() {
    auto retired = std::make_unique<Store>(std::move(Current()));
    Retired().push_back(std::move(retired));
    // The move alone is not enough: the loaded flags keep their value and the settings optional
    // stays engaged, so the next access would find empty lists and read nothing.
    Current() = Store{};
    // Comes after the fresh store is in place, so settings asked for from here on are read from
    // the folder anew.
    GameSettings::Reload();
}
