#include "game/grid/InputManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardData_Spell.h"
#include "game/cards/CardManager.h"
#include "game/combat/GameSystem.h"
#include "game/combat/Spell_DirectEffect.h"
#include "game/combat/Spell_EffectOnGrid.h"
#include "game/core/GameManager.h"
#include "game/core/MainCamera.h"
#include "game/grid/GridEntity.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"

namespace {
// The most slots a drag ever lights: a spell's row, column and cross on a large grid. Reserved
// once so that the refresh never allocates.
constexpr std::size_t c_ReservedSlots = 64;
// The 3 x 3 block around a target, less the target.
constexpr std::size_t c_AroundSlots = 8;
} // namespace

void InputManager::Awake() {
    m_InputPlane = Plane({0.f, 0.f, -1.f}, Vec3::zero());
    m_GridSlotPlayerMask = LayerMask::GetMask({"GridSlot_Player"});
    m_GridSlotEnemyMask = LayerMask::GetMask({"GridSlot_Enemy"});
    m_ElligibleSlots.reserve(c_ReservedSlots);
    if (GameManager* game = GameManager::Instance()) {
        game->onGameFinished.Subscribe(this, &InputManager::OnGameFinished);
        m_IsSubscribed = true;
    }
}

void InputManager::OnDestroy() {
    SingletonMB::OnDestroy();
    if (GameManager* game = GameManager::Instance(); game && m_IsSubscribed)
        game->onGameFinished.Unsubscribe(this, &InputManager::OnGameFinished);
}

void InputManager::SetCardRestriction(bool _Enable, int _CardIndex) {
    m_HasCardRestriction = _Enable;
    if (_Enable) m_CardRestriction = _CardIndex;
}

void InputManager::OnHoldCard(int _CardIndex, CardData* _CardData) {
    if (m_HasCardRestriction && _CardIndex != m_CardRestriction) return;
    if (!_CardData || m_IsHoldingCard) return;
    // The board keeps its last state once the match is decided; nothing may be played then.
    GameManager* game = GameManager::Instance();
    if (game && game->IsMatchDecided()) return;

    if (dynamic_cast<CardData_GridObject*>(_CardData)) {
        StartHolding(_CardIndex, _CardData, true);
        return;
    }
    auto* spellCard = dynamic_cast<CardData_Spell*>(_CardData);
    if (!spellCard || !spellCard->m_PlayerSpell.IsSet()) return;
    Spell* spell = spellCard->m_PlayerSpell.Prototype();
    if (auto* area = dynamic_cast<Spell_EffectOnGrid*>(spell))
        StartHolding(_CardIndex, _CardData, area->m_Tuning.m_OnSelfGrid);
    else if (dynamic_cast<Spell_DirectEffect*>(spell))
        PlayDirectSpell(_CardIndex, _CardData);
}

void InputManager::StartHolding(int _CardIndex, CardData* _CardData, bool _OnPlayerGrid) {
    m_IsHoldingCard = true;
    m_HoldingOnPlayerGrid = _OnPlayerGrid;
    m_HoldingCardIndex = _CardIndex;
    m_HoldingCardData = _CardData;
    // The held card's widget is empty while the card is under the finger.
    if (CardBoardView* board = CardBoardView::Instance()) board->EnableCard(_CardIndex, false);
    const Template<GridObjectPreview>* preview = nullptr;
    if (auto* gridCard = dynamic_cast<CardData_GridObject*>(_CardData))
        preview = &gridCard->m_PreviewTemplate;
    else if (auto* spellCard = dynamic_cast<CardData_Spell*>(_CardData))
        preview = &spellCard->m_PreviewTemplate;
    if (preview && preview->IsSet()) m_HoldingPreview = preview->Build();
    RefreshHoldingCard();
}

void InputManager::PlayDirectSpell(int _CardIndex, CardData* _CardData) {
    auto* card = static_cast<CardData_Spell*>(_CardData);
    Spell* spell = card->m_PlayerSpell.Build();
    if (!spell) return;
    GameSystem::ApplyCardStats(spell->GetGameObject(), card, true);
    spell->Play(nullptr);
    if (CardManager* cards = CardManager::Instance()) cards->UsePlayerCard(_CardIndex, {0, 0}, nullptr);
}

void InputManager::ClearHoldingState() {
    m_ElligibleSlot = nullptr;
    for (GridSlot* slot : m_ElligibleSlots)
        slot->Highlight(false);
    m_ElligibleSlots.clear();
    if (m_SelectorSlots.capacity() == 0) m_SelectorSlots.reserve(c_AroundSlots);
    for (GridSlot* slot : m_SelectorSlots)
        slot->EnableSelector(false);
    m_SelectorSlots.clear();
}

void InputManager::RefreshHoldingCard() {
    ClearHoldingState();
    MainCamera* mainCamera = MainCamera::Instance();
    Camera* camera = mainCamera ? mainCamera->GetCamera() : nullptr;
    if (!camera) return;
    const Vec2 pointer = Input::mousePosition();
    const Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.f});
    float enter = 0.f;
    if (!m_InputPlane.Raycast(ray, enter)) return;
    if (GridObjectPreview* preview = m_HoldingPreview.Get())
        preview->GetTransform()->SetPosition(ray.GetPoint(enter));

    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, c_RayDistance,
                          m_HoldingOnPlayerGrid ? m_GridSlotPlayerMask : m_GridSlotEnemyMask))
        return;
    GridSlot* slot = hit.GetGameObject()->GetComponent<GridSlot>();
    if (!slot) return;

    if (auto* gridCard = dynamic_cast<CardData_GridObject*>(m_HoldingCardData)) {
        GridEntity* entity = gridCard->m_PlayerEntityTemplate.Prototype();
        if (entity && entity->CanAttachTo(slot, m_ElligibleSlots)) {
            m_ElligibleSlot = slot;
            GridManager* grids = GridManager::Instance();
            GridMatrix* grid = grids ? grids->GetPlayerGrid() : nullptr;
            if (gridCard->m_HasAroundZone && grid) {
                const Vec2i centre = slot->GetCoords();
                for (int x = centre.x - 1; x <= centre.x + 1; ++x)
                    for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
                        if ((x == centre.x && y == centre.y) || !grid->IsInside({x, y})) continue;
                        GridSlot* around = grid->GetSlot({x, y});
                        around->EnableSelector(true);
                        m_SelectorSlots.push_back(around);
                    }
            }
        }
    } else if (auto* spellCard = dynamic_cast<CardData_Spell*>(m_HoldingCardData)) {
        m_ElligibleSlot = slot;
        if (auto* area = dynamic_cast<Spell_EffectOnGrid*>(spellCard->m_PlayerSpell.Prototype()))
            area->AppendSlots(slot, m_ElligibleSlots);
    }
    for (GridSlot* lit : m_ElligibleSlots)
        lit->Highlight(true);
}

void InputManager::Update() {
    if (!m_IsHoldingCard) return;
    if (!Input::GetMouseButtonUp(0)) {
        RefreshHoldingCard();
        return;
    }
    Drop();
}

void InputManager::Drop() {
    m_IsHoldingCard = false;
    if (GridObjectPreview* preview = m_HoldingPreview.Get()) Object::Destroy(preview->GetGameObject());
    m_HoldingPreview = nullptr;

    if (GridSlot* slot = m_ElligibleSlot) {
        const Vec3 position = slot->GetTransform()->GetPosition();
        GridEntity* placed = nullptr;
        bool played = false;
        if (auto* gridCard = dynamic_cast<CardData_GridObject*>(m_HoldingCardData)) {
            if (GridEntity* entity = Instantiate(gridCard->m_PlayerEntityTemplate, position)) {
                GameSystem::ApplyCardStats(entity->GetGameObject(), gridCard, true);
                entity->SetCardData(gridCard);
                entity->SetLevel(std::to_string(gridCard->GetLevel() + 1));
                entity->Attach(slot, true);
                placed = entity;
                played = true;
            }
        } else if (auto* spellCard = dynamic_cast<CardData_Spell*>(m_HoldingCardData)) {
            if (Spell* spell = Instantiate(spellCard->m_PlayerSpell, position)) {
                GameSystem::ApplyCardStats(spell->GetGameObject(), spellCard, true);
                spell->Play(slot);
                played = true;
            }
        }
        if (CardManager* cards = CardManager::Instance(); cards && played)
            cards->UsePlayerCard(m_HoldingCardIndex, slot->GetCoords(), placed);
    }
    if (CardBoardView* board = CardBoardView::Instance()) board->EnableCard(m_HoldingCardIndex, true);
    ClearHoldingState();
}

void InputManager::CancelHolding() {
    m_ElligibleSlot = nullptr;
    Drop();
}

void InputManager::OnGameFinished(bool) {
    if (m_IsHoldingCard) CancelHolding();
}
