#pragma once
// LayerMask: a set of physics layers as a bit mask (bit n = layer n), the filter of ray casts.
// Converts to and from int both ways, so masks can be combined with the usual bit operators.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class LayerMask final {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(int _Mask) : m_Mask(_Mask) {}
    constexpr operator int() const { return m_Mask; }

    constexpr int GetValue() const { return m_Mask; }
    // Whether the layer is in the mask; layers outside 0..31 never are.
    constexpr bool Contains(int _Layer) const {
        return _Layer >= 0 && _Layer < 32 && ((static_cast<unsigned>(m_Mask) >> _Layer) & 1u) != 0;
    }

    static constexpr LayerMask Everything() { return LayerMask(-1); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view _Name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int _Layer);
    // The mask of the named layers. Unknown names are left out, with one warning line naming them.
    static LayerMask GetMask(std::initializer_list<std::string_view> _Names);
    static LayerMask GetMask(const std::vector<std::string>& _Names);

private:
    int m_Mask = 0;
};
