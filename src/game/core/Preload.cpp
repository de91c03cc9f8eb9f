/*
 * Moves from the start-up scene to the game scene when the SDK reports its initialisation
 * finished.
 */
#include "game/core/Preload.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"

void Preload::Awake() {
    Platform::Sdk().onInitFinished.Subscribe(this, &Preload::OnQuillonInitFinished);
    m_Subscribed = true;
}

void Preload::OnDestroy() {
    if (m_Subscribed) Platform::Sdk().onInitFinished.Unsubscribe(this, &Preload::OnQuillonInitFinished);
    m_Subscribed = false;
}

void Preload::OnQuillonInitFinished(bool, bool) {
    // Dropped before the load, so a second event cannot load the scene again; the cleared flag
    // makes OnDestroy skip it.
    Platform::Sdk().onInitFinished.Unsubscribe(this, &Preload::OnQuillonInitFinished);
    m_Subscribed = false;
    SceneManager::LoadScene(c_GameSceneName);
}
