/*
 * Draws a match's opener from those whose prototype can play now, and registers the profile's
 * stored builders under their names.
 */
#include "game/ai/AIProfileData.h"

#include "engine/core/Random.h"

const AIOpener* AIProfileData::FindOpener(const AIManager& _Director) const {
    std::vector<const AIOpener*> elligible;
    for (const Template<AIOpener>& opener : m_Openers)
        if (const AIOpener* o = opener.Prototype(); o && o->IsElligible(_Director)) elligible.push_back(o);
    // With no candidate there is no index to draw, so the caller gets null.
    if (elligible.empty()) return nullptr;
    return elligible[static_cast<std::size_t>(Random::Range(0, static_cast<int>(elligible.size())))];
}

void AIProfileData::RegisterTemplates() const {
    for (const auto& [name, builder] : m_TemplateBuilders)
        TemplateLibrary::Register(name, builder);
}
