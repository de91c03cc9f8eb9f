#include "game/combat/TripleShotBullets.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/fx/GameAudio.h"

Vec3 TripleShotBullets::Turn(Vec3 _Direction, float _Degrees) {
    const float a = _Degrees * Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {_Direction.x * c - _Direction.y * s, _Direction.x * s + _Direction.y * c, _Direction.z};
}

void TripleShotBullets::Fire(Vec3 _From) {
    const Vec3 forward = Forward(m_IsPlayer);
    GameAudio::PlayAt(GameSounds::c_TripleShot, m_IsPlayer, _From);
    FireOne(_From, forward);
    FireOne(_From, Turn(forward, m_Tuning.m_FireAngle));
    FireOne(_From, Turn(forward, -m_Tuning.m_FireAngle));
}
