#pragma once
// Managers are handed in: the scene's builder gives each component the managers it needs (Refs it
// sets before the scene wakes). A component built without one it cannot work without says so in
// one error line as the scene wakes, naming every one that is missing, and then takes no part in
// the match (it subscribes to nothing): a scene wired wrong is never a quiet skip found later.
// What a component can do without says so where it is used.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HandedIn final {
public:
    // Whether every one of _Managers was handed in; the error line when not.
    template <class... T> static bool Check(const Component& _Owner, const Ref<T>&... _Managers) {
        std::vector<std::string> missing;
        ((_Managers ? void() : missing.push_back(NameOf(typeid(T)))), ...);
        ReportMissing(_Owner, missing);
        return missing.empty();
    }

private:
    // The error line naming _Owner and what it lacks; nothing when nothing does.
    static void ReportMissing(const Component& _Owner, const std::vector<std::string>& _Missing);
    static std::string NameOf(const std::type_info& _Type);
};
