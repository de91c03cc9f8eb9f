/*
 * Registers two scenes that build the ordinary game scene plus one extra object. That object's
 * task waits until a match is being played, lets a short delay pass, then hits one main object
 * with enormous damage.
 */
#include "app/EndDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimedTask.h"
#include "game/combat/MainObject.h"
#include "game/content/GameScenes.h"
#include "game/core/GameManager.h"

namespace {
// Seconds of game time into the match before the base breaks: the battle has begun by then.
constexpr float c_BreakDelay = 2.f;

class EndDemo final : public Component {
public:
    bool m_PlayerWins = true;

protected:
    void Start() override { StartTask(Stage()); }

private:
    TimedTask Stage() {
        co_await WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsPlaying(); });
        co_await WaitForSeconds(c_BreakDelay);
        // Fetched again after the delay, as the manager may have gone while the task slept.
        GameManager* game = GameManager::Instance();
        if (!game) co_return;
        MainObject* loser = m_PlayerWins ? game->GetEnemyMainObject() : game->GetPlayerMainObject();
        if (loser) loser->TakeDamage(1e9f);
    }
};

void Register(const char* _Name, bool _PlayerWins) {
    SceneManager::RegisterScene(_Name, [_PlayerWins] {
        BuildGameScene();
        // The task reads the flag only after its waits, so setting it once AddComponent has
        // returned is early enough.
        GameObject::Create("EndDemo")->AddComponent<EndDemo>()->m_PlayerWins = _PlayerWins;
    });
}
} // namespace

void RegisterEndDemoScenes() {
    Register("win-demo", true);
    Register("loss-demo", false);
}
