/*
 * Keeps one process-wide table from a kind's name to a test of whether a template builds that
 * kind. Check turns the table into a problem text, CheckField reports that text on a reader, and
 * Read applies both to a name taken from an asset field. A kind must be declared before its assets
 * are checked, since an undeclared one lets any non-empty name through.
 */
#include "game/core/TemplateKinds.h"

#include <map>

#include "engine/platform/AssetReader.h"

namespace {
std::map<std::string, TemplateKinds::Checker>& Kinds() {
    static std::map<std::string, TemplateKinds::Checker> s_Kinds;
    return s_Kinds;
}
} // namespace

void TemplateKinds::DeclareChecker(const std::string& _Kind, Checker _Checker) {
    Kinds()[_Kind] = std::move(_Checker);
}

bool TemplateKinds::IsDeclared(const std::string& _Kind) {
    return Kinds().count(_Kind) != 0;
}

std::string TemplateKinds::Check(const std::string& _Kind, const std::string& _Name) {
    if (_Name.empty()) return "empty template name";
    auto it = Kinds().find(_Kind);
    if (it == Kinds().end()) return {};
    // Tested before the checker runs, so a checker is only handed names that are registered.
    if (!TemplateLibrary::Has(_Name)) return "template \"" + _Name + "\" is not registered";
    if (!it->second(_Name)) return "template \"" + _Name + "\" does not build a " + _Kind;
    return {};
}

bool TemplateKinds::CheckField(const AssetReader& _Reader, std::string_view _Field, const std::string& _Kind,
                               const std::string& _Name) {
    const std::string problem = Check(_Kind, _Name);
    if (!problem.empty()) _Reader.Fail(_Field, problem);
    return problem.empty();
}

std::optional<std::string> TemplateKinds::Read(const AssetReader& _Reader, std::string_view _Field,
                                               const std::string& _Kind) {
    // A grown error count shows that String has already reported the field; going on to check the
    // name would report it twice.
    const std::size_t problemsBefore = _Reader.Errors().size();
    const std::string name = _Reader.String(_Field);
    if (_Reader.Errors().size() != problemsBefore) return std::nullopt; // missing or not a string
    if (!CheckField(_Reader, _Field, _Kind, name)) return std::nullopt;
    return name;
}

void TemplateKinds::Clear() {
    Kinds().clear();
}
