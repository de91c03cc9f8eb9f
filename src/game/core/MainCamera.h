#pragma once
// MainCamera: the game scene's camera as a singleton, for the pointer's rays and for turning world
// positions into screen positions.
#include "engine/render/Camera.h"
#include "game/core/SingletonMB.h"

class MainCamera final : public SingletonMB<MainCamera> {
public:
    MainCamera() { m_NeedsUpdate = false; }

    Ref<Camera> m_Camera;

    Camera* GetCamera() const { return m_Camera.Get(); }
};
