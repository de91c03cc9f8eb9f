#pragma once
// CurrencyManager: the XP and league point balances. It earns, spends, tests and resets them in
// the store (without flushing: the callers flush) and signals after every change.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "game/core/SingletonMB.h"
#include "game/progression/CurrencyLine.h"
#include "game/progression/GameCurrencyType.h"

// The currencies' designer values (Settings/Progression.json, "Currency").
struct CurrencyManagerTuning {
    // The line the earn animation flies.
    Template<CurrencyLine> m_CurrencyLineTemplate{"CurrencyLine"};
    // Where the earn animation flies to, as a share of the feedback container's top-right corner.
    Vec2 m_RewardUITarget{0.9f, 0.95f};
    Sprite m_XPRewardIcon{"icon_xp"};
    Sprite m_LeaguePointRewardIcon{"icon_league_point"};
};

// One flight of the earn animation: a currency line from a point of the screen (a world point when
// m_IsWorldPos) to a share of the feedback overlay's top-right corner.
struct CurrencyEarnAnim {
    const Template<CurrencyLine>* m_LineTemplate = nullptr;
    Sprite m_Icon;
    int m_Amount = 0;
    bool m_EnableCount = false;
    bool m_IsWorldPos = false;
    Vec3 m_FromPos;
    Vec3 m_ToPos;
};

class CurrencyManager final : public SingletonMB<CurrencyManager> {
public:
    CurrencyManagerTuning m_Tuning;

    // After each change of a balance, with the currency that changed.
    Event<GameCurrencyType> onCurrencyChanged;
    // An earn animation to fly: the bonus feedback overlay flies it while it is shown.
    Event<const CurrencyEarnAnim&> onEarnAnim;

    CurrencyManager() { m_NeedsUpdate = false; }

    // The store key of a currency ("XP", "LeaguePoint"); empty for any other value.
    static const std::string& GetSaveKey(GameCurrencyType _Type);

    // From the screen's centre, in pixels.
    void EarnCurrency(GameCurrencyType _Type, int _Amount, bool _WithAnim, bool _EnableCount);
    // The balance grows by _Amount, held at the largest int (2147483647) instead of wrapping.
    void EarnCurrency(GameCurrencyType _Type, int _Amount, bool _WithAnim, bool _IsWorldPos, Vec3 _FromPos,
                      bool _EnableCount);
    // No floor: callers never spend more than the balance.
    void SpendCurrency(GameCurrencyType _Type, int _Amount);
    // A balance never written holds nothing: only an amount of 0 or less is there.
    bool HasCurrency(GameCurrencyType _Type, int _Amount) const;
    int GetCurrency(GameCurrencyType _Type) const;
    // Spends the whole balance when there is one, then signals once more in any case.
    void ResetCurrency(GameCurrencyType _Type);
    Sprite GetCurrencyIcon(GameCurrencyType _Type) const;

    void PlayEarnAnim(int _Amount, GameCurrencyType _Type, bool _IsWorldPos, Vec3 _FromPos,
                      bool _EnableCount);
    void PlayEarnAnim(int _Amount, const Sprite& _Sprite, bool _IsWorldPos, Vec3 _FromPos, Vec3 _ToPos,
                      bool _EnableCount);

private:
    void Store(GameCurrencyType _Type, long long _Balance);
};
