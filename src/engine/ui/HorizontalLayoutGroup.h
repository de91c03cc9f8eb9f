#pragma once
// HorizontalLayoutGroup: children left to right (see LinearLayoutGroup).
#include "engine/ui/LinearLayoutGroup.h"

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};
