#pragma once
// GameSettings: the designer values of the scene objects, read from assets/Settings/*.json by the
// content builders. Each file is read once per run (the first time it is asked for, or by
// Validate) and each of its problems reported then, as an error line naming the file and the
// field; a bad field keeps its default (on the component's tuning, or below for what no component
// holds yet), so the game still runs.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/combat/Life.h"
#include "game/combat/MainObject.h"
#include "game/fx/VibrationManager.h"

// Settings/Match.json: the match as the lifecycle builds it.
struct MatchSettings {
    float m_XSideLimit = 5.f;
    std::string m_PseudosPool = "Opponents";
    float m_MainObjectBaseLife = 2000.f;
    float m_MainObjectLifeOffset = 150.f;
    std::string m_PlayerMainObjectTemplate = "MainObject_Player";
    Vec3 m_PlayerMainObjectPos{0.f, -5.5f, 0.f};
    std::string m_EnemyMainObjectTemplate = "MainObject_Enemy";
    Vec3 m_EnemyMainObjectPos{0.f, 8.f, 0.f};
};

// One side's base: its tuning (the shared part of the file with the side's own hit offset), its
// life bar, and the look its template is built with.
struct MainObjectSide {
    MainObjectTuning m_Tuning;
    LifeTuning m_Life;
    std::string m_Sprite;
    Vec2 m_SpriteSize{8.f, 2.4f};
    Vec2 m_ColliderSize{11.25f, 2.4f};
};

// Settings/MainObject.json: the bases' hit pulse, shake and collapse, common to both sides, then
// each side under "Player" and "Enemy".
struct MainObjectSettings {
    MainObjectSide m_Player;
    MainObjectSide m_Enemy;
};

// Settings/Camera.json: the scene camera, an engine component with no tuning of its own.
struct CameraSettings {
    float m_OrthographicSize = 10.f;
    Color m_BackgroundColor = Color::FromHex(0x1B2340);
};

class GameSettings final {
public:
    GameSettings() = delete;

    static const MatchSettings& Match();
    static const MainObjectSettings& MainObject();
    static const VibrationTuning& Vibration();
    static const CameraSettings& Camera();

    // Reads every settings file not read yet; the number of problems found in all of them (each
    // was reported once, when its file was read).
    static int Validate();
    // Forgets what was read, so the next access reads the files again (another asset root).
    // What was handed out stays valid until the end of the run.
    static void Reload();
};
