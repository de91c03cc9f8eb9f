#pragma once
// GameSettings: the designer values of the scene objects, read from assets/Settings/*.json by the
// content builders. Each file is read once per run (the first time it is asked for, or by
// Validate) and each of its problems reported then, as an error line naming the file and the
// field; a bad field keeps its default (on the component's tuning, or below for what no component
// holds yet), so the game still runs.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/platform/AssetFields.h"
#include "game/ai/AIManager.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/EnergyManager.h"
#include "game/cards/TimerView.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/content/LeagueSettings.h"
#include "game/content/LoopSettings.h"
#include "game/content/SpellSettings.h"
#include "game/content/TurretSettings.h"
#include "game/content/TutoSettings.h"
#include "game/core/GameManager.h"
#include "game/core/View.h"
#include "game/fx/GameAudio.h"
#include "game/fx/PulseAnimUI.h"
#include "game/fx/Rotate.h"
#include "game/fx/VibrationManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/PopupManager.h"
#include "game/screens/PanelButtonUI_Selection.h"
#include "game/screens/PlayerHeaderView.h"

// One side's base: its tuning (the part of the file both bases share, with the side's own hit
// offset and haptic), its life bar, and the look its template is built with.
struct MainObjectSide {
    MainObjectTuning m_Tuning;
    LifeTuning m_Life;
    std::string m_Sprite;
    Vec2 m_SpriteSize{8.4f, 2.4f};
    Vec2 m_ColliderSize{11.25f, 2.4f};

    static MainObjectSide Of(const char* _Sprite, float _HitOffset, const char* _LifeBar,
                             Vec3 _LifeBarOffset) {
        MainObjectSide side;
        side.m_Sprite = _Sprite;
        side.m_Tuning.m_HitOffset = _HitOffset;
        side.m_Life.m_LifeBarTemplate = Template<LifeBar>(_LifeBar);
        side.m_Life.m_LifeBarOffset = _LifeBarOffset;
        return side;
    }
};

// Settings/MainObject.json: the bases' hit pulse, shake and collapse, common to both sides, then
// each side's own under "Player" and "Enemy".
struct MainObjectSettings {
    // Each side's hit line and life bar face the middle of the board.
    MainObjectSide m_Player =
        MainObjectSide::Of("base_player", 0.9f, "LifeBar_Base_Player", {0.f, -0.5f, 0.f});
    MainObjectSide m_Enemy = MainObjectSide::Of("base_enemy", -0.9f, "LifeBar_Base_Enemy", {0.f, 0.5f, 0.f});
};

// One grid of the scene: the grid's own tuning and where its centre stands.
struct GridPlacement {
    GridMatrixTuning m_Grid;
    Vec3 m_Position;

    static GridPlacement Of(const char* _SlotTemplate, Vec3 _Position) {
        GridPlacement p{{}, _Position};
        p.m_Grid.m_SlotTemplate = Template<GridSlot>(_SlotTemplate);
        return p;
    }
};

// How a slot looks; the slot templates are built with it.
struct GridSlotLook {
    std::string m_Sprite = "grid_slot";
    Color m_Color = Color::FromHex(0x52638F);        // the tint of a free slot of either side
    Color m_NeutralColor = Color::FromHex(0x3D476B); // the tint of the neutral grid's slots
    std::string m_SelectorSprite = "grid_slot_selector";
    Color m_SelectorColor = Color::white();
    // Space left between two slots' art, world units (the colliders still touch).
    float m_Gap = 0.12f;
};

// Settings/Grid.json: the three grids of the battlefield and their slots.
struct GridSettings {
    GridPlacement m_PlayerGrid = GridPlacement::Of("GridSlot_Player", {0.f, -1.6f, 0.f});
    // One row between the sides.
    GridPlacement m_NeutralGrid = [] {
        GridPlacement p = GridPlacement::Of("GridSlot_Neutral", {0.f, 1.4f, 0.f});
        p.m_Grid.m_Size.y = 1;
        return p;
    }();
    GridPlacement m_EnemyGrid = GridPlacement::Of("GridSlot_Enemy", {0.f, 4.4f, 0.f});
    GridSlotTuning m_Slot;
    GridSlotLook m_SlotLook;
};

// Settings/Camera.json: the scene camera, an engine component with no tuning of its own.
struct CameraSettings {
    float m_OrthographicSize = 10.f;
    Color m_BackgroundColor = Color::FromHex(0x1B2340);
};

// Settings/Hud.json: the match HUD. Each view's fades, the clock view's extra-time banner and the
// pulse of its energy-boost badge, the board's answers to a play.
struct HudSettings {
    ViewTuning m_TimerViewFades;
    TimerViewTuning m_TimerView;
    PulseAnimUITuning m_EnergyBoostPulse{
        .m_ExeOnUpdate = true,
        .m_ScaleFactor = 1.12f,
        .m_Duration = 0.9f,
        .m_Curve = Curve({{0.f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}})};
    ViewTuning m_CardBoardViewFades;
    CardBoardViewTuning m_CardBoardView;
};

// How a popup's announcement (a new card, a new league) lives: the burst of rays behind the icon
// turns and throbs, and a promotion's league icon throbs on its own.
struct AnnouncementLook {
    RotateTuning m_BurstSpin{18.f};
    PulseAnimUITuning m_BurstPulse{
        .m_ExeOnUpdate = true,
        .m_ScaleFactor = 1.1f,
        .m_Duration = 1.6f,
        .m_Curve = Curve({{0.f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}})};
    PulseAnimUITuning m_PromotionPulse{
        .m_ExeOnUpdate = true,
        .m_ScaleFactor = 1.08f,
        .m_Duration = 0.8f,
        .m_Curve = Curve({{0.f, 0.f, 0.f, 0.f}, {0.3f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}})};
};

// Settings/Progression.json: the player level under "Player", the currencies under "Currency",
// the popup queue under "Popup", the popups' announcements under "Announcement".
struct ProgressionSettings {
    PlayerManagerTuning m_Player;
    CurrencyManagerTuning m_Currency;
    PopupManagerTuning m_Popup;
    AnnouncementLook m_Announcement;
};

// Settings/Screens.json: the screens between matches: each view's fades, the tabs' animation and
// the level badge's pop.
struct ScreensSettings {
    ViewTuning m_PreparationViewFades{0.3f, 0.25f};
    ViewTuning m_PlayerHeaderViewFades{0.3f, 0.25f};
    PlayerHeaderViewTuning m_PlayerHeaderView;
    ViewTuning m_SettingsPopupFades{0.2f, 0.15f};
    ViewTuning m_CardPopupFades{0.2f, 0.15f};
    PanelButtonSelectionTuning m_TabSelection;
};

// A settings file as its description gives it: for the data reference and the tests.
struct SettingsFile {
    std::string name; // "MainObject", for Settings/MainObject.json
    FieldReference reference;
    // The struct's defaults as the file would write them.
    nlohmann::json defaults;
    // A value just past each bound the description sets.
    std::vector<FieldProbe> probes;
    // What the game read of the file (reading it on first use), as the file would write it.
    std::function<nlohmann::json()> read;
    // What a reader's object reads into fresh defaults, as the file would write it.
    std::function<nlohmann::json(const AssetReader&)> readWith;
};

class GameSettings final {
public:
    GameSettings() = delete;

    static const GameManagerTuning& Match();
    static const GridSettings& Grid();
    static const EnergyManagerTuning& Energy();
    static const AIManager::Tuning& AI();
    static const MainObjectSettings& MainObject();
    static const VibrationTuning& Vibration();
    static const GameAudioTuning& Audio();
    static const CameraSettings& Camera();
    static const TurretSettings& Turrets();
    static const SpellSettings& Spells();
    static const HudSettings& Hud();
    static const ProgressionSettings& Progression();
    static const ScreensSettings& Screens();
    static const LeagueSettings& League();
    static const LoopSettings& Loop();
    static const TutoSettings& Tutorial();

    // Reads every settings file not read yet; the number of problems found in all of them (each
    // was reported once, when its file was read).
    static int Validate();
    // Forgets what was read, so the next access reads the files again (another asset root).
    // What was handed out stays valid until the end of the run.
    static void Reload();

    // Every settings file, in the order Validate reads them.
    static std::vector<SettingsFile> Files();
};
