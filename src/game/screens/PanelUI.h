#pragma once
// PanelUI: the common base of the preparation screen's three panels (UPGRADE, COMBAT, LEAGUE),
// each shown while its tab is selected.
#include "engine/core/Component.h"

class PanelUI : public Component {};
