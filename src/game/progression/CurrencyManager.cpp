/*
 * Changes the XP and league point balances and tells listeners. No balance is cached here: each
 * read and write goes to SaveManager under the key from GetSaveKey. Earning and spending both pass
 * through Store, which bounds the result, and signal only afterwards, so a listener that reads the
 * balance gets the new one.
 */
#include "game/progression/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Constants.h"
#include "game/core/SaveManager.h"

const std::string& CurrencyManager::GetSaveKey(GameCurrencyType _Type) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string s_None;
    switch (_Type) {
    case GameCurrencyType::XP:
        return Constants::c_XPSaveKey;
    case GameCurrencyType::LeaguePoint:
        return Constants::c_LeaguePointSaveKey;
    }
    return s_None;
}

int CurrencyManager::GetCurrency(GameCurrencyType _Type) const {
    return SaveManager::GetCurrency(GetSaveKey(_Type));
}

bool CurrencyManager::HasCurrency(GameCurrencyType _Type, int _Amount) const {
    if (!SaveManager::HasKey(GetSaveKey(_Type))) return _Amount <= 0;
    return GetCurrency(_Type) >= _Amount;
}

void CurrencyManager::Store(GameCurrencyType _Type, long long _Balance) {
    // Sums are made in 64 bits and held to 0 .. int's end, so a balance never wraps around and
    // never goes below nothing.
    const long long held = std::clamp<long long>(_Balance, 0, std::numeric_limits<int>::max());
    SaveManager::SetCurrency(GetSaveKey(_Type), static_cast<int>(held));
}

void CurrencyManager::EarnCurrency(GameCurrencyType _Type, int _Amount, bool _WithAnim, bool _EnableCount) {
    // The centre is in whole pixels: a width of 1081 gives 540.
    const Vec3 centre{static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2), 0.f};
    EarnCurrency(_Type, _Amount, _WithAnim, false, centre, _EnableCount);
}

void CurrencyManager::EarnCurrency(GameCurrencyType _Type, int _Amount, bool _WithAnim, bool _IsWorldPos,
                                   Vec3 _FromPos, bool _EnableCount) {
    // Widened before adding, or the sum could overflow an int: 2147483640 plus 100 is held at
    // 2147483647.
    Store(_Type, static_cast<long long>(GetCurrency(_Type)) + _Amount);
    // The animation gets the amount asked for, even when the balance was capped.
    if (_WithAnim) PlayEarnAnim(_Amount, _Type, _IsWorldPos, _FromPos, _EnableCount);
    onCurrencyChanged.Raise(_Type);
}

void CurrencyManager::SpendCurrency(GameCurrencyType _Type, int _Amount) {
    // Spending 50 from 30 gives -20, which Store holds at 0.
    Store(_Type, static_cast<long long>(GetCurrency(_Type)) - _Amount);
    onCurrencyChanged.Raise(_Type);
}

void CurrencyManager::ResetCurrency(GameCurrencyType _Type) {
    if (_Type == GameCurrencyType::XP || _Type == GameCurrencyType::LeaguePoint) {
        const int balance = GetCurrency(_Type);
        // A balance of 30 thus signals twice, here and below, and an empty one once.
        if (balance > 0) SpendCurrency(_Type, balance);
    }
    onCurrencyChanged.Raise(_Type);
}

Sprite CurrencyManager::GetCurrencyIcon(GameCurrencyType _Type) const {
    switch (_Type) {
    case GameCurrencyType::LeaguePoint:
        return m_Tuning.m_LeaguePointRewardIcon;
    case GameCurrencyType::XP:
        return m_Tuning.m_XPRewardIcon;
    }
    return {};
}

void CurrencyManager::PlayEarnAnim(int _Amount, GameCurrencyType _Type, bool _IsWorldPos, Vec3 _FromPos,
                                   bool _EnableCount) {
    // The target is a share of the overlay, not pixels; _IsWorldPos describes only the start
    // point.
    const Vec3 target{m_Tuning.m_RewardUITarget.x, m_Tuning.m_RewardUITarget.y, 0.f};
    PlayEarnAnim(_Amount, GetCurrencyIcon(_Type), _IsWorldPos, _FromPos, target, _EnableCount);
}

void CurrencyManager::PlayEarnAnim(int _Amount, const Sprite& _Sprite, bool _IsWorldPos, Vec3 _FromPos,
                                   Vec3 _ToPos, bool _EnableCount) {
    // The event carries a pointer to this manager's own template, so a listener that keeps it must
    // not outlive the manager.
    onEarnAnim.Raise(
        {&m_Tuning.m_CurrencyLineTemplate, _Sprite, _Amount, _EnableCount, _IsWorldPos, _FromPos, _ToPos});
}
