#pragma once
// Sprite: a reference to a piece of art by name, the SVG file assets/Sprites/<name>.svg. The
// backend rasterises it at the size it is drawn; a name with no file draws a placeholder.
#include <string>

struct Sprite {
    std::string name;

    Sprite() = default;
    explicit Sprite(std::string _Name) : name(std::move(_Name)) {}
    bool IsValid() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};
