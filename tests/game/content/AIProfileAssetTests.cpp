// The opponent's profile assets: the shipped ones load clean and between them use every kind of
// plan piece; a broken profile is named by file and field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/AssetReader.h"
#include "game/ai/AIBehaviour_Eco.h"
#include "game/ai/AIBehaviour_PlayOneCard.h"
#include "game/ai/AIBehaviour_PlaySpecificCard.h"
#include "game/ai/AIBehaviour_Wait.h"
#include "game/ai/AIProfileData.h"
#include "game/content/AITemplates.h"
#include "game/content/GameAssets.h"
#include "tests/support/GameFixture.h"

using nlohmann::json;

namespace {
class AIProfileAssetTest : public GameTest {};

// A profile that loads clean; each case below breaks one thing of it.
json GoodProfile() {
    // The lists refer to behaviours by their key in m_Behaviours. The cases below reach into this
    // text by position: opener 0 is the eco one, opener 1 the plain one, reaction 0 the column one
    // and reaction 1 the spell one. Reordering or renaming pieces here means changing those cases
    // too.
    return json::parse(R"({
      "m_BannedOnGracePeriod": false,
      "m_Deck": ["ATTACK", "DEFENSE"],
      "m_Behaviours": {
        "Save": { "m_Kind": "Eco", "m_EnergyTarget": 6 },
        "Play": { "m_Kind": "PlayOneCard", "m_CostFilter": "LOWEST_COST", "m_AllowedTypes": ["ATTACK"] },
        "Cannon": { "m_Kind": "PlaySpecificCard", "m_CardData": "Cannon" },
        "Pause": { "m_Kind": "Wait" }
      },
      "m_BaseBehaviours": ["Play"],
      "m_FallbackBehaviours": ["Pause"],
      "m_Openers": [
        { "m_Kind": "EcoAndSpend_Column", "m_EcoBehaviour": "Save", "m_ColumnType": "SAME", "m_SpendBehaviours": ["Play"] },
        { "m_Kind": "PlayBehaviours", "m_Behaviours": ["Cannon"] }
      ],
      "m_Reactions": [
        { "m_Kind": "OnColumn", "m_Filters": [{ "m_HasCardType": true, "m_CardType": "ATTACK" }],
          "m_Intentions": [{ "m_IntentionType": "OTHER", "m_Behaviour": "Play" }] },
        { "m_Kind": "SpellAttackOnTarget", "m_Filters": [{ "m_IsLifeThreshold": true }], "m_Behaviour": "Cannon" }
      ]
    })");
}

// "m_Openers[0].m_Kind" as a pointer into the file: "/m_Openers/0/m_Kind".
json::json_pointer Pointer(const std::string& _Field) {
    // Each '.' and '[' becomes a slash and each ']' is dropped, so an index ends up as a path step
    // of its own. Names are copied as they are, so one holding '/' or '~', which have a meaning of
    // their own in a JSON pointer, would not work.
    std::string pointer = "/";
    for (char c : _Field) {
        if (c == '.' || c == '[')
            pointer += '/';
        else if (c != ']')
            pointer += c;
    }
    return json::json_pointer(pointer);
}

// Runs a profile through the loader and gives back the reader's errors. Unknown fields are
// reported in a separate step after loading and land in the same list, which the misspelt-field
// cases need. The capture is in place before the reader starts, so what is logged meanwhile goes
// to it.
std::vector<std::string> Load(const json& _Json) {
    LogCapture log;
    AssetReader reader(_Json, "Probe.json");
    LoadAIProfile(reader, "Probe");
    reader.ReportUnknownFields();
    return reader.Errors();
}
} // namespace

// Each case spoils one thing in a good profile and expects exactly one error. A second error would
// mean that one mistake drags others along, such as a bad behaviour also failing the lists that
// name it.
TEST_F(AIProfileAssetTest, ABrokenProfileIsNamedByFileAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* field; // the error names it
    };
    const std::vector<Case> cases{
        {"no fallback behaviour", [](json& _J) { _J["m_FallbackBehaviours"] = json::array(); },
         "m_FallbackBehaviours"},
        {"an opener with no spend behaviour",
         [](json& _J) { _J["m_Openers"][0]["m_SpendBehaviours"] = json::array(); }, "m_SpendBehaviours"},
        {"an opener with no behaviour", [](json& _J) { _J["m_Openers"][1]["m_Behaviours"] = json::array(); },
         "m_Openers[1].m_Behaviours"},
        {"a reaction with no intention",
         [](json& _J) { _J["m_Reactions"][0]["m_Intentions"] = json::array(); }, "m_Intentions"},
        {"a behaviour naming no card", [](json& _J) { _J["m_Behaviours"]["Cannon"]["m_CardData"] = "Canon"; },
         "m_CardData"},
        {"more wanted types than a deck holds",
         [](json& _J) {
             // Seven types, more than a deck holds, where the good profile asks for two. The error
             // is expected on the list.
             _J["m_Deck"] = json::array({"ATTACK", "ATTACK", "ATTACK", "ATTACK", "DEFENSE", "UTIL", "SPELL"});
         },
         "m_Deck"},
        {"a list naming no behaviour", [](json& _J) { _J["m_BaseBehaviours"] = json::array({"Plya"}); },
         "m_BaseBehaviours"},
        {"an eco step that saves nothing", [](json& _J) { _J["m_Openers"][0]["m_EcoBehaviour"] = "Play"; },
         "m_EcoBehaviour"},
        {"an unknown column type", [](json& _J) { _J["m_Openers"][0]["m_ColumnType"] = "LEFT"; },
         "m_ColumnType"},
        // The opponent saved for ever: the gauge never holds 11.
        {"a saving target past a full gauge",
         [](json& _J) { _J["m_Behaviours"]["Save"]["m_EnergyTarget"] = 11; },
         "m_Behaviours.Save.m_EnergyTarget"},
        {"a misspelt behaviour field", [](json& _J) { _J["m_Behaviours"]["Cannon"]["m_CardDta"] = "Wall"; },
         "unknown field \"m_Behaviours.Cannon.m_CardDta\" (did you mean "
         "\"m_Behaviours.Cannon.m_CardData\"?)"},
        {"a field of another kind of behaviour",
         [](json& _J) { _J["m_Behaviours"]["Pause"]["m_EnergyTarget"] = 4; },
         "unknown field \"m_Behaviours.Pause.m_EnergyTarget\""},
        // Only the kind is named: the fields of a kind the reader does not know are not judged.
        {"an unknown kind of behaviour",
         [](json& _J) { _J["m_Behaviours"]["Play"]["m_Kind"] = "PlayTwoCards"; }, "m_Behaviours.Play.m_Kind"},
        {"an unknown kind of reaction", [](json& _J) { _J["m_Reactions"][1]["m_Kind"] = "OnTarget"; },
         "m_Reactions[1].m_Kind"},
        {"an intention naming no behaviour",
         [](json& _J) { _J["m_Reactions"][0]["m_Intentions"][0]["m_Behaviour"] = "Ply"; },
         "m_Reactions[0].m_Intentions[0].m_Behaviour"},
        {"a reaction with no filter", [](json& _J) { _J["m_Reactions"][1]["m_Filters"] = json::array(); },
         "m_Reactions[1].m_Filters"},
        // A filter's type without its flag read as a filter on that type, and matched nothing.
        {"a card type the filter does not look at",
         [](json& _J) { _J["m_Reactions"][1]["m_Filters"][0]["m_CardType"] = "DEFENSE"; },
         "m_Reactions[1].m_Filters[0].m_CardType"},
        {"a filter on a type without the type",
         [](json& _J) { _J["m_Reactions"][0]["m_Filters"][0].erase("m_CardType"); },
         "m_Reactions[0].m_Filters[0].m_CardType"},
        {"a filter that matches nothing",
         [](json& _J) { _J["m_Reactions"][1]["m_Filters"][0]["m_IsLifeThreshold"] = false; },
         "m_Reactions[1].m_Filters[0]"},
        {"a deck type that is no card type", [](json& _J) { _J["m_Deck"][1] = "SHIELD"; }, "m_Deck[1]"},
    };
    // The untouched profile has to load without any error first; otherwise the count of one in
    // each case below would prove nothing about the case's own change.
    EXPECT_EQ(Load(GoodProfile()), std::vector<std::string>{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each case, so no breakage carries over into the next one.
        json j = GoodProfile();
        c.breakIt(j);
        const std::vector<std::string> errors = Load(j);
        // Guards the errors[0] below. As an ASSERT it also ends the whole test at the first case
        // with another count, so later cases do not run then.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Probe.json"), std::string::npos) << errors[0];
        // The field is matched as a piece of the message. A case may therefore give just the last
        // name, the full path, or a longer stretch of text such as the suggestion for a misspelt
        // field.
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
    }
}

// Walks each shipped profile, notes a label for each kind of piece it meets, and at the end
// compares the labels with the full list. No single profile has to use everything; together they
// do.
TEST_F(AIProfileAssetTest, TheShippedProfilesBuildAndUseEveryKindOfPlanPiece) {
    const std::vector<const AIProfileData*>& profiles = GameAssets::AIProfiles();
    ASSERT_FALSE(profiles.empty());
    // A set, so a kind used by several profiles, or a behaviour listed more than once, counts
    // once.
    std::set<std::string> kinds;
    bool banned = false;
    for (const AIProfileData* p : profiles) {
        SCOPED_TRACE(p->m_Name);
        banned = banned || p->m_BannedOnGracePeriod;
        EXPECT_FALSE(p->m_FallbackBehaviours.empty());
        // A copy, since the profile is shared and const. It grows with the behaviours that openers
        // and reactions refer to, so the loop at the end checks those as well as the base and
        // fallback ones.
        auto behaviours = p->m_BaseBehaviours;
        behaviours.insert(behaviours.end(), p->m_FallbackBehaviours.begin(), p->m_FallbackBehaviours.end());
        for (const Template<AIOpener>& t : p->m_Openers) {
            const AIOpener* o = t.Prototype();
            // Without this check a template that leads to no object would slip through: a
            // dynamic_cast of null gives null, and the opener would just count as none of the
            // known kinds.
            ASSERT_NE(o, nullptr) << t.GetName();
            if (const auto* eco = dynamic_cast<const AIOpener_EcoAndSpend_Column*>(o)) {
                kinds.insert(eco->m_ColumnType == AIOpener_EcoAndSpend_Column::ColumnType::SAME
                                 ? "opener SAME"
                                 : "opener DIFFERENT");
                // The saving step is a single behaviour and the spending steps are a list; both go
                // into the common list, and this is how an eco behaviour named only by an opener
                // still gets looked at.
                behaviours.push_back(eco->m_EcoBehaviour);
                behaviours.insert(behaviours.end(), eco->m_SpendBehaviours.begin(),
                                  eco->m_SpendBehaviours.end());
            }
            if (const auto* play = dynamic_cast<const AIOpener_PlayBehaviours*>(o)) {
                kinds.insert("opener PlayBehaviours");
                behaviours.insert(behaviours.end(), play->m_Behaviours.begin(), play->m_Behaviours.end());
            }
        }
        for (const Template<AIReaction>& t : p->m_Reactions) {
            const AIReaction* r = t.Prototype();
            ASSERT_NE(r, nullptr) << t.GetName();
            for (const AIReactionFilter& f : r->m_Filters) {
                // The flags are looked at one by one, so a filter that combines several conditions
                // adds a label for each of them.
                if (f.m_HasCardType) kinds.insert("filter type");
                if (f.m_HasSpecificCard) kinds.insert("filter card");
                if (f.m_IsLifeThreshold) kinds.insert("filter life");
            }
            if (const auto* column = dynamic_cast<const AIReaction_OnColumn*>(r))
                for (const AIReaction_OnColumn::Intention& i : column->m_Intentions) {
                    // Labelled by the enum's number, as are the cost filters below. Renumbering
                    // the enum changes what the expected labels at the end stand for, so the two
                    // have to be changed together.
                    kinds.insert("intention " + std::to_string(static_cast<int>(i.m_IntentionType)));
                    behaviours.push_back(i.m_Behaviour);
                }
            if (const auto* spell = dynamic_cast<const AIReaction_SpellAttackOnTarget*>(r)) {
                kinds.insert("reaction spell");
                behaviours.push_back(spell->m_Behaviour);
            }
        }
        // Runs after openers and reactions have added theirs; moved further up, it would miss
        // behaviours that only they name.
        for (const Template<AIBehaviour>& t : behaviours) {
            const AIBehaviour* b = t.Prototype();
            ASSERT_NE(b, nullptr) << t.GetName();
            if (dynamic_cast<const AIBehaviour_Eco*>(b)) kinds.insert("eco");
            if (dynamic_cast<const AIBehaviour_Wait*>(b)) kinds.insert("wait");
            if (const auto* s = dynamic_cast<const AIBehaviour_PlaySpecificCard*>(b)) {
                kinds.insert("specific");
                // Playing a specific card makes sense only with a card, so a shipped one must have
                // its reference resolved.
                EXPECT_NE(s->m_CardData, nullptr);
            }
            if (const auto* one = dynamic_cast<const AIBehaviour_PlayOneCard*>(b))
                kinds.insert("cost " + std::to_string(static_cast<int>(one->m_CostFilter)));
        }
    }
    // At least one shipped profile has to be barred from the grace period, or that flag would go
    // unused by the shipped assets.
    EXPECT_TRUE(banned);
    // Compared for equality, so it fails both when the last use of a kind disappears from the
    // shipped profiles and when a label turns up that is not listed here. A new intention or cost
    // filter value in an asset needs its label added.
    EXPECT_EQ(kinds, (std::set<std::string>{"opener SAME", "opener DIFFERENT", "opener PlayBehaviours",
                                            "filter type", "filter card", "filter life", "intention 0",
                                            "intention 1", "intention 2", "reaction spell", "eco", "wait",
                                            "specific", "cost 0", "cost 1", "cost 2"}));
}

TEST_F(AIProfileAssetTest, AValuePastAnyBoundOfAShippedProfileIsNamedByItsField) {
    // Each bound the description sets, tried on every shipped profile where the file has that
    // field (a behaviour's fields under each of its names): one problem, on that field, and the
    // rest of the profile read as shipped.
    const auto read = [](const AssetReader& _R) {
        // Reads into a design and writes it back out. Both the shipped and the edited file take
        // this round trip, so they are compared in the same form, whatever the layout of the file
        // itself.
        AIProfileDesign design;
        AIProfileFields().Read(_R, design);
        return AIProfileFields().ToJson(design);
    };
    // Counts the edits actually tried, as fields a file lacks are skipped.
    int probed = 0;
    for (const AssetFile& file : AssetFolder::LoadAll(GameAssets::c_AIProfilesFolder)) {
        const json shipped = read(AssetReader(file.json, file.fileName));
        for (const FieldProbe& probe : AIProfileFields().Probes()) {
            std::vector<std::string> fields{probe.field};
            // A star stands for a behaviour's name. With behaviours Save and Play, a probe on
            // "m_Behaviours.*.m_Kind" becomes "m_Behaviours.Save.m_Kind" and
            // "m_Behaviours.Play.m_Kind".
            if (const auto star = probe.field.find('*'); star != std::string::npos) {
                // Drops the pattern itself, which is no real path, before the spelled-out names go
                // in.
                fields.clear();
                for (const auto& [name, behaviour] : file.json["m_Behaviours"].items())
                    fields.push_back(probe.field.substr(0, star) + name + probe.field.substr(star + 1));
            }
            for (const std::string& field : fields) {
                // Only fields already in the file are changed. Adding one that the behaviour's
                // kind does not have would bring an unknown-field error and not the bound's.
                if (!file.json.contains(Pointer(field))) continue;
                SCOPED_TRACE(file.fileName + " " + field + " = " + probe.value.dump());
                json edited = file.json;
                edited[Pointer(field)] = probe.value;
                LogCapture log;
                const AssetReader reader(edited, file.fileName);
                json got = read(reader);
                reader.ReportUnknownFields();
                ++probed;
                ASSERT_EQ(reader.Errors().size(), 1u) << ::testing::PrintToString(reader.Errors());
                // Searching backwards from position 0 can only match at the start, so this is a
                // prefix test: the message must open with the file name and the complete field
                // path, stricter than the piece matched in the broken-profile test.
                EXPECT_EQ(reader.Errors()[0].rfind(file.fileName + ": field \"" + field + "\": ", 0), 0u)
                    << reader.Errors()[0];
                // A piece of no known kind keeps none of its fields.
                if (field.ends_with("m_Kind")) continue;
                // The refused value is the one place where the two may differ. Putting the shipped
                // value back there lets a single comparison cover everything else, so a bad value
                // that disturbs a neighbouring field is caught.
                got[Pointer(field)] = shipped[Pointer(field)];
                EXPECT_EQ(got, shipped) << "the rest of the file";
            }
        }
    }
    // Without this the test would pass with nothing tried, for example with an empty folder or
    // with probes whose paths match no field.
    EXPECT_GT(probed, 0);
}
