#pragma once
// GameSettings: the designer values of the scene objects, read from assets/Settings/*.json by
// the content builders (the base life and its level step, the bases' animation, the haptic
// intervals, the camera). A missing or bad field is an error line naming the file and the field;
// the builders then use the default written here, so the game still runs.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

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

// One side's part of Settings/MainObject.json.
struct MainObjectSideSettings {
    std::string m_Sprite;
    Vec2 m_SpriteSize{8.f, 2.4f};
    Vec2 m_ColliderSize{11.25f, 2.4f};
    float m_HitOffset = 0.f;
    std::string m_LifeBarTemplate;
    Vec3 m_LifeBarOffset;
};

// Settings/MainObject.json: the bases' hit pulse, shake and collapse, common to both sides, then
// each side's look.
struct MainObjectSettings {
    bool m_HapticOnHit = true;
    float m_HitPulseDuration = 0.25f;
    float m_HitPulseFactor = 1.08f;
    Curve m_HitPulseCurve = Curve::EaseInOut(0.f, 1.f, 1.f, 0.f);
    Vec2 m_ShakeXAmplitude{-0.12f, 0.12f};
    Vec2 m_ShakeYAmplitude{-0.06f, 0.06f};
    Vec2 m_ShakeFrequency{0.03f, 0.06f};
    float m_CollapseDelay = 0.5f;
    float m_CollapseDuration = 1.5f;
    float m_CollapseOffset = 3.f;
    Curve m_CollapseCurve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    MainObjectSideSettings m_Player;
    MainObjectSideSettings m_Enemy;
};

// Settings/Vibration.json: the shortest game time between two impacts of a strength.
struct VibrationSettings {
    float m_MinLightFrequency = 0.1f;
    float m_MinMediumFrequency = 0.2f;
    float m_MinHardFrequency = 0.5f;
};

// Settings/Camera.json.
struct CameraSettings {
    float m_OrthographicSize = 10.f;
    Color m_BackgroundColor = Color::FromHex(0x1B2340);
};

class GameSettings final {
public:
    GameSettings() = delete;

    static MatchSettings Match();
    static MainObjectSettings MainObject();
    static VibrationSettings Vibration();
    static CameraSettings Camera();
    // Reads every settings file, reporting each problem; the number of problems.
    static int Validate();
};
