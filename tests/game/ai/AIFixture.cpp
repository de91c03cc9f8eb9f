/*
 * Builds the world in which the opponent's decisions are tested: templates for a slot and for
 * entities of one and two blocks, two grids under one manager, and cards owned by the fixture.
 * SetUp registers the templates before it makes the first grid, because a grid names the slot
 * template and Place later builds entities through the template a card names. Rebuilding the grids
 * replaces the pointers both here and in the manager, so the two stay in step.
 */
#include "tests/game/ai/AIFixture.h"

#include "engine/core/Template.h"
#include "game/cards/CardData_Spell.h"
#include "game/combat/GameSystem.h"
#include "game/combat/Life.h"
#include "game/core/Constants.h"
#include "game/grid/GridBlock.h"
#include "game/grid/GridSlot.h"

namespace {
// An entity whose main block has, with _Tall, a second block below it.
AITestEntity* BuildEntity(bool _Tall) {
    GameObject* root = GameObject::Create("Entity");
    AITestEntity* entity = root->AddComponent<AITestEntity>();
    GridBlock* main = GameObject::Create("Block", root->GetTransform())->AddComponent<GridBlock>();
    if (_Tall) {
        GameObject* go = GameObject::Create("Block", root->GetTransform());
        go->GetTransform()->SetLocalPosition({0.f, -1.f, 0.f});
        GridBlock* below = go->AddComponent<GridBlock>();
        // The blocks are linked both ways, and the upper one becomes the main block, so a tall
        // entity placed at (1, 0) covers (1, 0) and (1, 1).
        main->m_BottomBlock = below;
        below->m_TopBlock = main;
    }
    entity->m_MainBlock = main;
    return entity;
}
} // namespace

void AITest::SetUp() {
    GameTest::SetUp();
    TemplateLibrary::Register("AITest_Slot", [] {
        GameObject* root = GameObject::Create("Slot");
        GridSlot* slot = root->AddComponent<GridSlot>();
        slot->m_Selector = GameObject::Create("Selector", root->GetTransform());
        return slot;
    });
    TemplateLibrary::Register("AITest_Single", [] { return BuildEntity(false); });
    TemplateLibrary::Register("AITest_Tall", [] { return BuildEntity(true); });
    LoadEmptyScene();
    m_Manager = GameObject::Create("GridManager")->AddComponent<GridManager>();
    ResizeGrids({4, 3});
}

GridMatrix* AITest::MakeGrid(const char* _Name, Vec2i _Size) {
    GameObject* go = GameObject::Create(_Name);
    GridMatrix* grid = go->AddComponent<GridMatrix>();
    // Size, slot template and container have to be set before Generate, which builds the slots
    // from them.
    grid->m_Tuning.m_Size = _Size;
    grid->m_Tuning.m_SlotSize = {1.f, 1.f};
    grid->m_Tuning.m_SlotTemplate = Template<GridSlot>("AITest_Slot");
    grid->m_SlotContainer = GameObject::Create("Slots", go->GetTransform());
    grid->Generate();
    return grid;
}

void AITest::ResizeGrids(Vec2i _Size) {
    // Both are null on the first call from SetUp. On later calls, pointers a test took from
    // Enemy() or Player() beforehand are stale and must be fetched again.
    if (m_Enemy) Object::Destroy(m_Enemy->GetGameObject());
    if (m_Player) Object::Destroy(m_Player->GetGameObject());
    m_Enemy = MakeGrid("EnemyGrid", _Size);
    m_Player = MakeGrid("PlayerGrid", _Size);
    m_Manager->m_EnemyGrid = m_Enemy;
    m_Manager->m_PlayerGrid = m_Player;
}

CardData_GridObject* AITest::MakeCard(CardType _Type, const std::string& _Key, bool _Tall, int _Cost) {
    auto card = std::make_unique<CardData_GridObject>();
    // The count is read before the card is added, so a first card without a key becomes Card0.
    card->m_Key = _Key.empty() ? "Card" + std::to_string(m_Cards.size()) : _Key;
    card->m_Type = _Type;
    card->m_Cost = _Cost;
    card->m_EnemyEntityTemplate = Template<GridEntity>(_Tall ? "AITest_Tall" : "AITest_Single");
    card->m_PlayerEntityTemplate = card->m_EnemyEntityTemplate;
    // Taken before the move empties the unique_ptr. The fixture stays the owner, so the pointer is
    // good as long as m_Cards holds the card.
    CardData_GridObject* raw = card.get();
    m_Cards.push_back(std::move(card));
    return raw;
}

CardData* AITest::MakeSpellCard(CardType _Type, int _Cost) {
    auto card = std::make_unique<CardData_Spell>();
    card->m_Key = "Spell" + std::to_string(m_Cards.size());
    card->m_Type = _Type;
    card->m_Cost = _Cost;
    CardData* raw = card.get();
    m_Cards.push_back(std::move(card));
    return raw;
}

GridEntity* AITest::Place(GridMatrix* _Grid, const CardData* _Card, Vec2i _Coords, float _LifePercent) {
    // The card must come from MakeCard: a spell card is no CardData_GridObject and would make this
    // cast null.
    const auto* gridObject = dynamic_cast<const CardData_GridObject*>(_Card);
    GridEntity* entity = gridObject->m_EnemyEntityTemplate.Build();
    entity->SetCardData(const_cast<CardData*>(_Card));
    // A share of 0.4 gives 40 points out of 100. A share of 0 still adds a Life; just a negative
    // one leaves the entity without it.
    if (_LifePercent >= 0.f) {
        Life* life = entity->GetGameObject()->AddComponent<Life>();
        life->ApplyStatModifier(Constants::c_StatTotalLife, 100.f, ModifierType::OVERRIDE);
        life->ApplyStatModifier(Constants::c_StatLife, 100.f * _LifePercent, ModifierType::OVERRIDE);
    }
    entity->Attach(_Grid->GetSlot(_Coords), true);
    return entity;
}

std::vector<Vec2i> AITest::Coords(const std::vector<GridSlot*>& _Slots) {
    std::vector<Vec2i> coords;
    for (const GridSlot* s : _Slots)
        coords.push_back(s->GetCoords());
    return coords;
}
