#include "game/content/PreviewTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/cards/CardData.h"
#include "game/content/BuildKit.h"
#include "game/content/GameAssets.h"
#include "game/core/TemplateKinds.h"
#include "game/grid/GridObjectPreview.h"

namespace {
// Over everything on the board but the life bars: the finger's object is what the eye follows.
constexpr int c_PreviewSortingOrder = 50;
// See-through enough to show the highlighted slots underneath.
constexpr float c_PreviewAlpha = 0.7f;
constexpr Vec2 c_IconSize{1.7f, 1.7f};
constexpr Vec2 c_RingSize{2.0f, 2.0f};

GridObjectPreview* BuildPreview(const std::string& _Key) {
    GameObject* root = BuildKit::AddObject("Preview_" + _Key, nullptr);
    GridObjectPreview* preview = root->AddComponent<GridObjectPreview>();
    BuildKit::AddSprite("Ring", root->GetTransform(), Vec3::zero(), "preview_ring", c_RingSize,
                        c_PreviewSortingOrder)
        ->SetColor(Color::white().WithAlpha(c_PreviewAlpha));
    // The icon is the card's own, read when the preview is built (the cards are loaded by then).
    const CardData* card = GameAssets::FindCard(_Key);
    if (card && !card->m_Icon.name.empty())
        BuildKit::AddSprite("Icon", root->GetTransform(), Vec3::zero(), card->m_Icon.name, c_IconSize,
                            c_PreviewSortingOrder + 1)
            ->SetColor(Color::white().WithAlpha(c_PreviewAlpha));
    return preview;
}
} // namespace

void RegisterPreviewTemplates() {
    TemplateKinds::Declare<GridObjectPreview>("GridObjectPreview");
}

void RegisterCardPreview(const std::string& _Key) {
    TemplateLibrary::Register("Preview_" + _Key, [_Key] { return BuildPreview(_Key); });
}
