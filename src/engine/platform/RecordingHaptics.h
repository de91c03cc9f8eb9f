#pragma once
// RecordingHaptics: the test double; counts the impacts played, by strength and in order. It
// stands for a device that can vibrate unless told it has none.
#include <vector>

#include "engine/platform/Haptics.h"

enum class HapticImpact { LIGHT, MEDIUM, HEAVY };

class RecordingHaptics final : public Haptics {
public:
    bool IsAvailable() override { return m_Available; }
    void SetAvailable(bool _Available) { m_Available = _Available; }
    void Light() override { m_Played.push_back(HapticImpact::LIGHT); }
    void Medium() override { m_Played.push_back(HapticImpact::MEDIUM); }
    void Heavy() override { m_Played.push_back(HapticImpact::HEAVY); }

    int LightCount() const { return Count(HapticImpact::LIGHT); }
    int MediumCount() const { return Count(HapticImpact::MEDIUM); }
    int HeavyCount() const { return Count(HapticImpact::HEAVY); }
    const std::vector<HapticImpact>& Played() const { return m_Played; }
    void Clear() { m_Played.clear(); }

private:
    int Count(HapticImpact _Impact) const {
        int n = 0;
        for (HapticImpact i : m_Played)
            n += i == _Impact;
        return n;
    }
    std::vector<HapticImpact> m_Played;
    bool m_Available = true;
};
