#include "game/content/MatchTemplates.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/BuildKit.h"
#include "game/content/GameSettings.h"
#include "game/core/GameLayers.h"
#include "game/core/TemplateKinds.h"
#include "game/grid/GridSlot.h"

namespace {
// Slots lie under everything else on the board.
constexpr int c_SlotSortingOrder = 1;
constexpr int c_SelectorSortingOrder = 2;

GridSlot* BuildSlot(const char* _Name, int _Layer, const GridPlacement& _Grid, const Color& _Tint) {
    const GridSettings& settings = GameSettings::Grid();
    const GridSlotLook& look = settings.m_SlotLook;
    const Vec2 size = _Grid.m_Grid.m_SlotSize;

    GameObject* root = BuildKit::AddObject(_Name, nullptr);
    root->SetLayer(_Layer);
    GridSlot* slot = root->AddComponent<GridSlot>();
    slot->m_Tuning = settings.m_Slot;
    // The slot's own renderer: its colour at creation is the one a highlight returns to.
    SpriteRenderer* art = root->AddComponent<SpriteRenderer>();
    art->SetSprite(look.m_Sprite);
    art->SetSize({std::max(size.x - look.m_Gap, 0.f), std::max(size.y - look.m_Gap, 0.f)});
    art->SetColor(_Tint);
    art->SetSortingOrder(c_SlotSortingOrder);
    // The whole cell answers the pointer's rays, gap included, so a drop between two slots lands.
    root->AddComponent<BoxCollider>()->SetSize({size.x, size.y, 1.f});

    SpriteRenderer* marker = BuildKit::AddSprite("Selector", root->GetTransform(), Vec3::zero(),
                                                 look.m_SelectorSprite, size, c_SelectorSortingOrder);
    marker->SetColor(look.m_SelectorColor);
    slot->m_Selector = marker->GetGameObject();
    return slot;
}
} // namespace

void RegisterMatchTemplates() {
    TemplateLibrary::Register("GridSlot_Player", [] {
        const GridSettings& s = GameSettings::Grid();
        return BuildSlot("GridSlot_Player", GameLayers::c_GridSlotPlayer, s.m_PlayerGrid,
                         s.m_SlotLook.m_Color);
    });
    TemplateLibrary::Register("GridSlot_Neutral", [] {
        // No rule reads the neutral slots: they stay on the default layer, out of every ray cast.
        const GridSettings& s = GameSettings::Grid();
        return BuildSlot("GridSlot_Neutral", Layers::c_Default, s.m_NeutralGrid, s.m_SlotLook.m_NeutralColor);
    });
    TemplateLibrary::Register("GridSlot_Enemy", [] {
        const GridSettings& s = GameSettings::Grid();
        return BuildSlot("GridSlot_Enemy", GameLayers::c_GridSlotEnemy, s.m_EnemyGrid, s.m_SlotLook.m_Color);
    });
    TemplateKinds::Declare<GridSlot>("GridSlot");
}
