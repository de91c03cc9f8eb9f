#pragma once
// TemplateKinds: which kinds of template (GridEntity, Spell, MainObject...) the game can build so
// far, so that the asset checks can tell a template name that is wrong from one whose kind of
// template simply does not exist yet.
//
// Content declares a kind when it registers the templates of that kind:
//     TemplateKinds::Declare<MainObject>("MainObject");
// From then on every name of that kind in an asset must be a registered template that builds a
// T; names of undeclared kinds are only checked to be non-empty.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Template.h"

class AssetReader;

class TemplateKinds final {
public:
    using Checker = std::function<bool(const std::string&)>;

    template <class T> static void Declare(const std::string& _Kind) {
        DeclareChecker(_Kind, [](const std::string& _Name) {
            return dynamic_cast<T*>(TemplateLibrary::Prototype(_Name)) != nullptr;
        });
    }
    static void DeclareChecker(const std::string& _Kind, Checker _Checker);
    static bool IsDeclared(const std::string& _Kind);
    // What is wrong with naming _Name as a template of _Kind; empty when nothing is (or when the
    // kind is not declared yet and the name is not empty).
    static std::string Check(const std::string& _Kind, const std::string& _Name);
    // The same, reported on _Reader under _Field; whether nothing is wrong.
    static bool CheckField(const AssetReader& _Reader, std::string_view _Field, const std::string& _Kind,
                           const std::string& _Name);
    // The one read of every template name in the assets: the name in _Field when it is a string
    // that will do as a _Kind; else none, the problem (missing, not a string, empty, unknown,
    // another kind) named once on _Reader.
    static std::optional<std::string> Read(const AssetReader& _Reader, std::string_view _Field,
                                           const std::string& _Kind);
    static void Clear();
};
