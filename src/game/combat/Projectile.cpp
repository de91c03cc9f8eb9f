/*
 * Runs the life cycle that projectiles share, leaving the movement to Fly. Play stores the shot,
 * notes the start time and subscribes to the end of the match; Update then calls Fly while the
 * playing flag is set, and Hit ends it.
 */
#include "game/combat/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/ILife.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"

ILife* Projectile::FindLife(GameObject* _Object) {
    if (!_Object) return nullptr;
    // ILife is not a Component, hence the cast across. A component already destroyed may still be
    // listed and is passed over.
    for (const auto& component : _Object->Components())
        if (ILife* life = dynamic_cast<ILife*>(component.get()); life && !component->IsDestroyed())
            return life;
    return nullptr;
}

void Projectile::Play(float _Damage, Vec3 _Direction, LayerMask _Mask) {
    m_Damage = _Damage;
    m_Direction = _Direction;
    m_Mask = _Mask;
    m_IsPlaying = true;
    m_Time = Time::time();
    // An existing subscription is kept rather than doubled. Without a game the projectile still
    // flies, but the end of the match does not stop it.
    if (m_GameFinished || !HandedIn::Check(*this, m_Game)) return;
    m_GameFinished = m_Game->onGameFinished.Subscribe(this, &Projectile::OnGameFinished);
}

void Projectile::OnDestroy() {
    if (!m_GameFinished) return;
    // The game may have gone first, with the scene.
    if (GameManager* game = m_Game.Get()) game->onGameFinished.Unsubscribe(m_GameFinished);
    // Cleared so that a reused copy subscribes again at its next Play.
    m_GameFinished = {};
}

void Projectile::OnReuse() {
    // The shooter has to hand the match in again before the next Play.
    m_Game = nullptr;
    m_Damage = 0.f;
    m_Direction = Vec3();
    m_Mask = LayerMask();
    m_IsPlaying = false;
    m_Time = 0.f;
}

void Projectile::OnGameFinished(bool) {
    Hit();
}

void Projectile::Update() {
    if (m_IsPlaying) Fly(m_Tuning.m_Speed * Time::deltaTime());
}

bool Projectile::IsTimedOut() const {
    return Time::time() - m_Time > m_Tuning.m_Timeout;
}

void Projectile::Hit() {
    // A hit, the timeout and the end of the match can each lead here, so a second call must not
    // leave another effect.
    if (IsDestroyed()) return;
    m_IsPlaying = false;
    if (m_Tuning.m_HitFX.IsSet()) Instantiate(m_Tuning.m_HitFX, GetTransform()->GetPosition());
    Object::Destroy(GetGameObject());
}
