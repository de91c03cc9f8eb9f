#pragma once
// GameAssets: the designer assets of the run (cards, leagues, pseudonym pools, scene settings),
// loaded from their folders on first use and kept until the run ends, so the game refers to
// them by plain pointers. A bad asset is reported (file and field) and left out; the game goes
// on with the others.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AssetFolder.h"

class AIProfileData;
class AssetReader;
class CardData;
class LeagueData;
class PseudoPool;

class GameAssets final {
public:
    static constexpr const char* c_CardsFolder = "Cards";
    static constexpr const char* c_LeaguesFolder = "Leagues";
    static constexpr const char* c_AIProfilesFolder = "AIProfiles";
    static constexpr const char* c_PseudosFolder = "Pseudos";
    static constexpr const char* c_SettingsFolder = "Settings";
    static constexpr const char* c_SpritesFolder = "Sprites";

    // In file-name order; callers sort where order matters (collection by m_Order...).
    static const std::vector<CardData*>& Cards();
    static CardData* FindCard(const std::string& _Key);
    // How many card files set m_UnlockAtStart, whether their card loaded or was left out for
    // another problem; none when a file's flag could not be read (that file names it).
    static std::optional<int> StartCardFileCount();
    // Whether a card file names the key _Key, whether or not the card could be loaded.
    static bool HasCardFile(std::string_view _Key);
    static bool HasCardFiles();
    static const std::vector<LeagueData*>& Leagues();
    // The opponent's profiles, in file-name order (their templates registered as they load).
    static const std::vector<const AIProfileData*>& AIProfiles();
    // Those loaded so far, loading nothing.
    static const std::vector<const AIProfileData*>& LoadedAIProfiles();
    // A pool by its file name without ".json" ("Opponents"); none if there is no such pool.
    static const PseudoPool* FindPseudoPool(const std::string& _Name);
    static std::vector<std::string> PseudoPoolNames();
    // Whether assets/Pseudos holds a file for the pool, usable or not: a pool left out for its
    // own problems has been named already, and whoever names the pool need not say it again.
    static bool HasPseudoPoolFile(const std::string& _Name);
    // A settings file by its name without ".json" ("MainObject"); none, with an error line
    // naming it, if it is missing.
    static const AssetFile* Settings(const std::string& _Name);

    // Whether assets/Sprites holds <name>.svg.
    static bool SpriteExists(const std::string& _Name);
    // Reports on _Reader, under _Field, a name that is no sprite of assets/Sprites (an empty one
    // only when _Required and the field is there: a missing field is reported by its read).
    // Whether the name will do.
    static bool CheckSprite(const AssetReader& _Reader, std::string_view _Field, const std::string& _Name,
                            bool _Required);

    // The templates the card files make: each card file's preview and the turrets the cards
    // describe. They are registered as the cards load; this loads the cards if they are not
    // yet, or registers again those of the cards loaded (after the template library was
    // cleared).
    static void RegisterCardTemplates();

    // Forgets everything loaded, settings included: the next access reads the folders again
    // (tests, another root).
    // Pointers handed out before stay valid until the end of the run.
    static void Reload();
};
