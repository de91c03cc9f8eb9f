/*
 * Composes the one error line behind HandedIn::Check, joining the missing types' names with
 * commas.
 */
#include "game/core/HandedIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SingletonMB.h"

std::string HandedIn::NameOf(const std::type_info& _Type) {
    return ReadableTypeName(_Type);
}

void HandedIn::ReportMissing(const Component& _Owner, const std::vector<std::string>& _Missing) {
    if (_Missing.empty()) return;
    std::string names;
    for (const std::string& name : _Missing)
        names += (names.empty() ? "" : ", ") + name;
    // An owner without a game object is still reported, with nothing between the quotes; typeid on
    // the reference gives its derived type.
    const GameObject* go = _Owner.GetGameObject();
    Log::Error(ReadableTypeName(typeid(_Owner)) + " on \"" + (go ? go->GetName() : std::string()) +
               "\" was built without " + names + ": it takes no part in the match");
}
