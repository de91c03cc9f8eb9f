#include "game/grid/InputManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/cards/CardBoardView.h"
#include "game/cards/CardData.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardPlay.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/core/MainCamera.h"
#include "game/fx/GameAudio.h"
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
    m_IsWired = HandedIn::Check(*this, m_Game, m_Cards, m_Board, m_Grids, m_Camera);
    if (!m_IsWired) return;
    m_Game->onGameFinished.Subscribe(this, &InputManager::OnGameFinished);
    m_IsSubscribed = true;
}

void InputManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // The game manager may have gone first, with the scene.
    if (GameManager* game = m_Game.Get(); game && m_IsSubscribed)
        game->onGameFinished.Unsubscribe(this, &InputManager::OnGameFinished);
}

void InputManager::SetCardRestriction(bool _Enable, int _CardIndex) {
    m_HasCardRestriction = _Enable;
    if (_Enable) m_CardRestriction = _CardIndex;
}

void InputManager::OnHoldCard(int _CardIndex, CardData* _CardData) {
    // Built without its managers (said as it woke), it takes no card.
    if (!m_IsWired) return;
    if (m_HasCardRestriction && _CardIndex != m_CardRestriction) return;
    if (!_CardData || m_IsHoldingCard) return;
    // The board keeps its last state once the match is decided; nothing may be played then.
    if (m_Game->IsMatchDecided()) return;

    switch (_CardData->GetPlayerAim()) {
    case CardAim::OWN_GRID:
        StartHolding(_CardIndex, _CardData, true);
        break;
    case CardAim::OPPOSING_GRID:
        StartHolding(_CardIndex, _CardData, false);
        break;
    case CardAim::NO_TARGET:
        PlayCard(_CardIndex, *_CardData, nullptr);
        break;
    case CardAim::UNPLAYABLE:
        break;
    }
}

void InputManager::StartHolding(int _CardIndex, CardData* _CardData, bool _OnPlayerGrid) {
    m_IsHoldingCard = true;
    m_HoldingOnPlayerGrid = _OnPlayerGrid;
    m_HoldingCardIndex = _CardIndex;
    m_HoldingCardData = _CardData;
    GameAudio::PlayUi(GameSounds::c_CardPick);
    // The held card's widget is empty while the card is under the finger.
    m_Board->EnableCard(_CardIndex, false);
    const Template<GridObjectPreview>* preview = _CardData->GetPreviewTemplate();
    if (preview && preview->IsSet()) m_HoldingPreview = preview->Build();
    RefreshHoldingCard();
}

void InputManager::PlayCard(int _CardIndex, CardData& _CardData, GridSlot* _Slot) {
    CardPlay(*m_Cards).PlayBoardCard(true, _CardIndex, _CardData, _Slot);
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
    Camera* camera = m_Camera->GetCamera();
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

    if (m_HoldingCardData->CanPlayOn(true, slot, m_ElligibleSlots)) {
        m_ElligibleSlot = slot;
        GridMatrix* grid = m_Grids->GetPlayerGrid();
        if (m_HoldingCardData->HasAroundZone() && grid) {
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
    for (GridSlot* lit : m_ElligibleSlots)
        lit->Highlight(true);
}

void InputManager::Update() {
    if (!m_IsHoldingCard) return;
    if (!Input::GetMouseButtonUp(0)) {
        RefreshHoldingCard();
        return;
    }
    // Let go where it does not fit: the card goes back to the hand.
    if (!m_ElligibleSlot) GameAudio::PlayUi(GameSounds::c_CardDropBack);
    Drop();
}

void InputManager::Drop() {
    m_IsHoldingCard = false;
    if (GridObjectPreview* preview = m_HoldingPreview.Get()) Object::Destroy(preview->GetGameObject());
    m_HoldingPreview = nullptr;

    if (GridSlot* slot = m_ElligibleSlot) {
        PlayCard(m_HoldingCardIndex, *m_HoldingCardData, slot);
        m_Board->EnableCard(m_HoldingCardIndex, true);
    } else {
        // It flies back to its place from where the finger let it go.
        m_Board->ReturnCard(m_HoldingCardIndex, Input::mousePosition());
    }
    ClearHoldingState();
}

void InputManager::CancelHolding() {
    if (!m_IsHoldingCard) return;
    m_ElligibleSlot = nullptr;
    Drop();
}

void InputManager::OnGameFinished(bool) {
    CancelHolding();
}
