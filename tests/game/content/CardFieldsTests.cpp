// The card and league files as their descriptions give them: every bound a description sets is
// kept by the reader on every shipped file, named by file and field, with the default standing in
// and the rest of the file still read as shipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetReader.h"
#include "game/cards/CardType.h"
#include "game/content/CardFields.h"
#include "game/content/GameAssets.h"
#include "tests/support/GameFixture.h"

using nlohmann::json;

namespace {
class CardFieldsTest : public GameTest {};

// "m_Stats[0].m_BaseValue" as a pointer into the file: "/m_Stats/0/m_BaseValue".
json::json_pointer Pointer(const std::string& _Field) {
    std::string pointer = "/";
    for (char c : _Field) {
        if (c == '.' || c == '[')
            pointer += '/';
        else if (c != ']')
            pointer += c;
    }
    return json::json_pointer(pointer);
}

struct Described {
    std::vector<FieldProbe> probes;
    json defaults;
    // What a reader's object reads into fresh defaults, as the file would write it.
    std::function<json(const AssetReader&)> read;
};

template <class T> Described Describe(const AssetFields<T>& _Fields) {
    return {_Fields.Probes(), _Fields.ToJson(T{}), [&_Fields](const AssetReader& _R) {
                T value;
                _Fields.Read(_R, value);
                return _Fields.ToJson(value);
            }};
}

// The fields that follow a refused one: a card without a grey icon greys its icon, and a turret
// is its three fields together or none.
std::vector<std::string> Following(const std::string& _Field) {
    if (_Field == "m_Icon") return {"m_GreyIcon"};
    const std::vector<std::string> turret{"m_Footprint", "m_TurretBehaviour", "m_TurretArt"};
    if (std::find(turret.begin(), turret.end(), _Field) != turret.end()) return turret;
    return {};
}

// Each probe of _Described tried on the shipped file _File; whether any probe applied.
int ProbeFile(const AssetFile& _File, const Described& _Described) {
    const json shipped = _Described.read(AssetReader(_File.json, _File.fileName));
    int probed = 0;
    for (const FieldProbe& probe : _Described.probes) {
        // An optional field the file leaves out (a turret of its own) is not there to spoil.
        if (!_File.json.contains(Pointer(probe.field))) continue;
        SCOPED_TRACE(_File.fileName + " " + probe.field + " = " + probe.value.dump());
        json edited = _File.json;
        edited[Pointer(probe.field)] = probe.value;
        LogCapture log;
        const AssetReader reader(edited, _File.fileName);
        json read = _Described.read(reader);
        reader.ReportUnknownFields();
        ++probed;
        EXPECT_EQ(reader.Errors().size(), 1u) << ::testing::PrintToString(reader.Errors());
        if (reader.Errors().empty()) continue;
        EXPECT_EQ(reader.Errors()[0].rfind(_File.fileName + ": field \"" + probe.field + "\": ", 0), 0u)
            << reader.Errors()[0];
        if (_Described.defaults.contains(Pointer(probe.field))) {
            EXPECT_EQ(read[Pointer(probe.field)], _Described.defaults[Pointer(probe.field)]);
        }
        json rest = shipped;
        read[Pointer(probe.field)] = shipped[Pointer(probe.field)];
        for (const std::string& field : Following(probe.field)) {
            read.erase(field);
            rest.erase(field);
        }
        EXPECT_EQ(read, rest) << "the rest of the file";
    }
    return probed;
}
} // namespace

TEST_F(CardFieldsTest, AValuePastAnyBoundOfACardIsNamedAndOnlyThatFieldKeepsItsDefault) {
    const Described gridObject = Describe(GridObjectCardFields());
    const Described spell = Describe(SpellCardFields());
    int probed = 0;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_CardsFolder)) {
        const std::optional<CardType> type = CardTypeFromName(file.json.value("m_Type", ""));
        ASSERT_TRUE(type) << file.fileName;
        Described described = IsSpellType(*type) ? spell : gridObject;
        // A card of no type is read as one that places a grid object: a spell's own fields would
        // be named too.
        std::erase_if(described.probes, [](const FieldProbe& _P) { return _P.field == "m_Type"; });
        probed += ProbeFile(file, described);
    }
    // The descriptions do set bounds: a probe list gone empty would make this test pass on nothing.
    EXPECT_GT(probed, 0);
}

TEST_F(CardFieldsTest, AValuePastAnyBoundOfALeagueIsNamedAndOnlyThatFieldKeepsItsDefault) {
    const Described league = Describe(LeagueFields());
    int probed = 0;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_LeaguesFolder))
        probed += ProbeFile(file, league);
    EXPECT_GT(probed, 0);
}
