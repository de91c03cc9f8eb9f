// The settings files as their descriptions give them: the shipped file and the C++ defaults say
// the same, and every bound a description sets is kept by the reader, named by file and field,
// with the default standing in and the rest of the file still read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetReader.h"
#include "game/content/GameAssets.h"
#include "game/content/GameSettings.h"
#include "tests/support/GameFixture.h"

using nlohmann::json;

namespace {
class SettingsFieldsTest : public GameTest {
protected:
    void TearDown() override {
        GameAssets::Reload();
        GameTest::TearDown();
    }
};

// "Player.m_HitOffset" as a pointer into the file: "/Player/m_HitOffset".
json::json_pointer Pointer(const std::string& _Field) {
    std::string pointer;
    std::size_t start = 0;
    while (start <= _Field.size()) {
        const std::size_t dot = std::min(_Field.find('.', start), _Field.size());
        pointer += "/" + _Field.substr(start, dot - start);
        start = dot + 1;
    }
    return json::json_pointer(pointer);
}

// Every place where the two values differ, by field path.
void Differences(const json& _A, const json& _B, const std::string& _Path, std::vector<std::string>& _Out) {
    if (_A.is_object() && _B.is_object()) {
        std::set<std::string> keys;
        for (const auto& [key, value] : _A.items())
            keys.insert(key);
        for (const auto& [key, value] : _B.items())
            keys.insert(key);
        for (const std::string& key : keys)
            Differences(_A.contains(key) ? _A[key] : json(), _B.contains(key) ? _B[key] : json(),
                        _Path.empty() ? key : _Path + "." + key, _Out);
    } else if (_A != _B) {
        _Out.push_back(_Path + ": " + _A.dump() + " against " + _B.dump());
    }
}
} // namespace

// What plays is the shipped file; the C++ default is what stands in for a field the file gets
// wrong, and a default that is not the shipped value would quietly play another game.
TEST_F(SettingsFieldsTest, EveryShippedSettingIsItsStructsDefault) {
    LogCapture log;
    for (const SettingsFile& file : GameSettings::Files()) {
        SCOPED_TRACE(file.name);
        std::vector<std::string> differences;
        Differences(file.read(), file.defaults, "", differences);
        EXPECT_TRUE(differences.empty())
            << "Settings/" << file.name << ".json (the file's value, then the C++ default):\n  "
            << ::testing::PrintToString(differences);
    }
    EXPECT_EQ(log.Count(LogLevel::ERROR), 0) << ::testing::PrintToString(log.Messages(LogLevel::ERROR));
}

TEST_F(SettingsFieldsTest, AValuePastAnyBoundIsNamedAndOnlyThatFieldKeepsItsDefault) {
    int probed = 0;
    for (const SettingsFile& file : GameSettings::Files()) {
        const json shipped = file.read();
        const AssetFile* asset = GameAssets::Settings(file.name);
        ASSERT_NE(asset, nullptr) << file.name;
        for (const FieldProbe& probe : file.probes) {
            SCOPED_TRACE(file.name + ".json " + probe.field + " = " + probe.value.dump());
            json edited = asset->json;
            ASSERT_TRUE(edited.contains(Pointer(probe.field)))
                << "the description names a field the file lacks";
            edited[Pointer(probe.field)] = probe.value;
            LogCapture log;
            const AssetReader reader(edited, file.name + ".json");
            const json read = file.readWith(reader);
            reader.ReportUnknownFields();
            ASSERT_EQ(reader.Errors().size(), 1u) << ::testing::PrintToString(reader.Errors());
            EXPECT_EQ(reader.Errors()[0].rfind(file.name + ".json: field \"" + probe.field + "\": ", 0), 0u)
                << reader.Errors()[0];
            // The field holds its default; a field with no one default (a spell's area) is left out.
            std::vector<std::string> differences;
            if (file.defaults.contains(Pointer(probe.field))) {
                EXPECT_EQ(read[Pointer(probe.field)], file.defaults[Pointer(probe.field)]);
                json rest = read;
                rest[Pointer(probe.field)] = shipped[Pointer(probe.field)];
                Differences(rest, shipped, "", differences);
            }
            EXPECT_TRUE(differences.empty())
                << "the rest of the file: " << ::testing::PrintToString(differences);
            ++probed;
        }
    }
    // The descriptions do set bounds: a probe list gone empty would make this test pass on nothing.
    EXPECT_GT(probed, 0);
}
