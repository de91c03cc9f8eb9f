#pragma once
// AssetLimits: reads of designer numbers held to the range the game's code relies on. A value
// outside it is a problem on the reader, named like any other ("<file>: field "<name>": must be
// between 0 and 10"), and the default stands in, as for a missing or mistyped field. A caller
// writes a field's limits once, where it reads the field.
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/core/GameFields.h"

class AssetReader;

class AssetLimits final {
public:
    AssetLimits() = delete;

    static constexpr float c_WorldExtent = GameFields::c_WorldExtent;

    static int IntWithin(const AssetReader& _Reader, std::string_view _Field, int _Min, int _Max,
                         int _Default);
    static float FloatWithin(const AssetReader& _Reader, std::string_view _Field, float _Min, float _Max,
                             float _Default);
    // Above 0 and at most _Max: durations waited on, sizes and totals divided by.
    static float PositiveUpTo(const AssetReader& _Reader, std::string_view _Field, float _Max,
                              float _Default);
    // Every coordinate within -_Extent .. _Extent.
    static Vec3 Vector3Within(const AssetReader& _Reader, std::string_view _Field, float _Extent,
                              Vec3 _Default);
    // Both dimensions above 0 and at most _Max.
    static Vec2 SizeUpTo(const AssetReader& _Reader, std::string_view _Field, float _Max, Vec2 _Default);
    // [min, max] with min not above max, both within _Min .. _Max.
    static Vec2 RangeWithin(const AssetReader& _Reader, std::string_view _Field, float _Min, float _Max,
                            Vec2 _Default);

    // The number as the limits are written in problems: "10", "0.5", "1e+06".
    static std::string Text(float _Value);
};
