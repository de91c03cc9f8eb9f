#pragma once
// VerticalLayoutGroup: children top to bottom (see LinearLayoutGroup).
#include "engine/ui/LinearLayoutGroup.h"

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};
