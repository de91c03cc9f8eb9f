/*
 * Passes problem texts to the error log, with open scopes linked as a stack through m_Previous to
 * filter repeats.
 */
#include "engine/platform/AssetProblems.h"

#include "engine/core/Log.h"

namespace {
AssetProblems* s_Scope = nullptr;
} // namespace

AssetProblems::AssetProblems() : m_Previous(s_Scope) {
    s_Scope = this;
}

AssetProblems::~AssetProblems() {
    // Scopes have to end in reverse order of creation, or s_Scope would be left pointing at a
    // destroyed one.
    s_Scope = m_Previous;
}

void AssetProblems::Report(std::string_view _Problem) {
    if (s_Scope) {
        // Only the innermost scope is searched, so a text the outer scope has seen is logged again
        // inside a nested one.
        if (s_Scope->m_Seen.find(_Problem) != s_Scope->m_Seen.end()) return;
        s_Scope->m_Seen.emplace(_Problem);
        s_Scope->m_Problems.emplace_back(_Problem);
    }
    Log::Error(_Problem);
}
