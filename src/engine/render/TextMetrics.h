#pragma once
// TextMetrics: measures text the way the backend will draw it, for layout (content sizes, the
// caret of an input field, wrapping). Headless runs use an estimate from DejaVu Sans' average
// proportions; the SDL backend installs one that asks the real font.
#include <string_view>

#include "engine/math/Vec2.h"

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width and height in pixels of _Utf8 at _FontSize pixels per em. With _WrapWidth > 0 the
    // text is word-wrapped at that width as the backend wraps it; "\n" always breaks a line.
    virtual Vec2 Measure(std::string_view _Utf8, float _FontSize, bool _Bold,
                         float _WrapWidth = 0.f) const = 0;
    // Distance between two baselines at _FontSize.
    virtual float LineHeight(float _FontSize, bool _Bold) const = 0;

    // The measurer in use: the installed one, else the headless estimate. Never null.
    static const TextMetrics& Get();
    // The backend installs its font-based measurer; null goes back to the estimate. Not owned.
    static void Install(const TextMetrics* _Metrics);
};

// The estimate: every character takes a fixed fraction of an em (wider when bold).
class EstimatedTextMetrics final : public TextMetrics {
public:
    Vec2 Measure(std::string_view _Utf8, float _FontSize, bool _Bold, float _WrapWidth = 0.f) const override;
    float LineHeight(float _FontSize, bool _Bold) const override;
    // DejaVu Sans: average advance and line height, in ems.
    static constexpr float c_Advance = 0.58f;
    static constexpr float c_BoldAdvance = 0.64f;
    static constexpr float c_LineHeight = 1.17f;
};
