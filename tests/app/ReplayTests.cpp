// Reading a replay file: a bug report's replay is outside input, and a damaged one must be refused
// with its line named, never half read.
#include <gtest/gtest.h>

#include "app/Replay.h"
#include "tests/engine/platform/TempDir.h"

namespace {
const std::string c_Assets = "0123456789abcdef";

// A replay as the recorder writes it, with _Header's lines after the version line and _Records
// after the progress text.
std::string ReplayText(const std::string& _Header, const std::string& _Records) {
    return "lanebreaker-replay 1\n" + _Header + _Records;
}
const std::string c_Header = "assets " + c_Assets + "\nseed 42\nautoplay 1\nprefs 12\n{\"int\": {}}\n\n";
} // namespace

TEST(ReplayTest, TheProgressTextIsTheBytesItsLineAnnouncesWithItsOwnLineBreaks) {
    TempDir dir;
    TempDir::Write(dir / "run.replay",
                   ReplayText(c_Header, "screen 540 960\ndt 0 0x1p-6\nf 0 d 0x1.0ep+8 -0x1p-1\n"
                                        "f 1 t 5a6fc3ab\nf 1 fl\nf 3 fg\nend 4\n"));
    std::string error;
    const std::optional<Replay> replay = LoadReplay(dir / "run.replay", c_Assets, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->header.seed, 42u);
    EXPECT_EQ(replay->header.autoplay, 1);
    EXPECT_EQ(replay->header.prefs, "{\"int\": {}}\n");
    EXPECT_EQ(replay->frames, 4);
    ASSERT_EQ(replay->events.at(0).size(), 1u);
    EXPECT_EQ(replay->events.at(0)[0].position.x, 270.f);
    EXPECT_EQ(replay->events.at(0)[0].position.y, -0.5f);
    EXPECT_EQ(replay->events.at(1)[0].text, "Zo\xC3\xAB");
    // The player leaving the window and coming back, which a match pauses for.
    ASSERT_EQ(replay->events.at(1).size(), 2u);
    EXPECT_EQ(replay->events.at(1)[1].kind, InputEvent::Kind::FOCUS_LOST);
    EXPECT_EQ(replay->events.at(3)[0].kind, InputEvent::Kind::FOCUS_GAINED);
}

// Each a line no recorder writes; the reader once let the first ones through: numbers with a
// sign or words after them, a progress size past the end of the file (read from the bytes before
// it), and positions at infinity.
TEST(ReplayTest, ALineNoRecorderWritesIsRefusedByItsNumber) {
    const std::string start = "assets " + c_Assets + "\n";
    const std::string prefsNone = "prefs none\n";
    struct Case {
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {start + "seed 42\nautoplay 0\nprefs 19\xAD\n{\"int\": {\"XP\": 35}}\nend 0\n",
         "has a bad prefs line (line 5)"},
        {start + "seed 42\nautoplay 0\nprefs -1\n{}\nend 0\n", "has a bad prefs line (line 5)"},
        {start + "seed 42\nautoplay 0\nprefs 18446744073709551615\n{}\nend 0\n",
         "is truncated in its progress file (line 5)"},
        {start + "seed 42\nautoplay 0\nprefs 18446744073709551614\n{}\nend 0\n",
         "is truncated in its progress file (line 5)"},
        {start + "seed 42\nautoplay 0\nprefs 99999999999999999999\n{}\nend 0\n",
         "has a bad prefs line (line 5)"},
        // One byte more than the file holds, and the text's end not followed by a line break.
        {start + "seed 42\nautoplay 0\nprefs 9\n{}\nend 0\n", "is truncated in its progress file (line 5)"},
        {start + "seed 42\nautoplay 0\nprefs 2\n{}end 0\n", "is truncated in its progress file (line 5)"},
        {start + "seed -5\nautoplay 0\n" + prefsNone + "end 0\n", "has no seed line (line 3)"},
        {start + "seed 42 7\nautoplay 0\n" + prefsNone + "end 0\n", "has no seed line (line 3)"},
        {start + "seed 18446744073709551616\nautoplay 0\n" + prefsNone + "end 0\n",
         "has no seed line (line 3)"},
        {start + "seed\nautoplay 0\n" + prefsNone + "end 0\n", "has no seed line (line 3)"},
        {start + "seed 1\nautoplay -1\n" + prefsNone + "end 0\n", "has no autoplay line (line 4)"},
        {start + "seed 1\nautoplay 1x\n" + prefsNone + "end 0\n", "has no autoplay line (line 4)"},
        {start + "seed 1\nautoplay 2147483648\n" + prefsNone + "end 0\n", "has no autoplay line (line 4)"},
        {start + "seed 1\nautoplay 0\n" + prefsNone + "f 0 m inf 0x1p+0\nend 1\n",
         "has a bad pointer event (line 6)"},
        {start + "seed 1\nautoplay 0\n" + prefsNone + "f 0 d 0x1p+0 nan\nend 1\n",
         "has a bad pointer event (line 6)"},
        {start + "seed 1\nautoplay 0\n" + prefsNone + "f 0 s -inf\nend 1\n",
         "has a bad scroll event (line 6)"},
        {start + "seed 1\nautoplay 0\n" + prefsNone + "dt 0 nan\nend 1\n", "has a bad time step (line 6)"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir::Write(dir / "run.replay", ReplayText(c.text, ""));
        std::string error;
        EXPECT_FALSE(LoadReplay(dir / "run.replay", c_Assets, error));
        EXPECT_EQ(error, "the replay \"" + (dir / "run.replay").string() + "\" " + c.says);
    }
}

// A replay with Windows line ends was refused as recorded with other assets, naming the same
// fingerprint twice (the line's CR was invisible in the message).
TEST(ReplayTest, AReplayWithWindowsLineEndsReadsAsRecorded) {
    const std::string text =
        ReplayText(c_Header, "screen 540 960\ndt 0 0x1p-6\nf 0 d 0x1p+8 0x1p+4\nend 1\n");
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    TempDir dir;
    TempDir::Write(dir / "lf.replay", text);
    TempDir::Write(dir / "crlf.replay", crlf);
    std::string error;
    const std::optional<Replay> lf = LoadReplay(dir / "lf.replay", c_Assets, error);
    ASSERT_TRUE(lf) << error;
    const std::optional<Replay> read = LoadReplay(dir / "crlf.replay", c_Assets, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->header.assets, c_Assets);
    EXPECT_EQ(read->header.prefs, lf->header.prefs);
    EXPECT_EQ(read->frames, lf->frames);
    EXPECT_EQ(read->deltas, lf->deltas);
    ASSERT_EQ(read->events.size(), 1u);
    EXPECT_EQ(read->events.at(0)[0].position.x, 256.f);
}

TEST(ReplayTest, TheAssetsFingerprintFollowsWhatPlaysAndNotTheSounds) {
    TempDir dir;
    TempDir::Write(dir / "Cards" / "Cannon.json", "{}");
    TempDir::Write(dir / "Sounds" / "Combat.json", "{}");
    TempDir::Write(dir / "Music" / "Match.json", "{}");
    const std::string before = AssetsFingerprint(dir.Path());
    TempDir::Write(dir / "Sounds" / "Combat.json", "{\"sounds\": []}");
    TempDir::Write(dir / "Music" / "Menu.json", "{}");
    // Nor how they are mixed.
    TempDir::Write(dir / "Settings" / "Audio.json", "{\"m_MaxPan\": 0.2}");
    EXPECT_EQ(AssetsFingerprint(dir.Path()), before);
    TempDir::Write(dir / "Settings" / "Match.json", "{}");
    EXPECT_NE(AssetsFingerprint(dir.Path()), before) << "the other settings count";
    // Only the top-level folders of those names: a card's folder called Sounds still counts.
    TempDir::Write(dir / "Cards" / "Sounds" / "x.json", "{}");
    const std::string nested = AssetsFingerprint(dir.Path());
    EXPECT_NE(nested, before);
    TempDir::Write(dir / "Cards" / "Cannon.json", "{\"m_Cost\": 3}");
    EXPECT_NE(AssetsFingerprint(dir.Path()), nested);
}

// A replay is refused on other assets: whatever changes a run must change the fingerprint, and
// what the game never reads must not.
TEST(ReplayTest, TheAssetsFingerprintFollowsWhatTheGameReadsAndNothingElse) {
    TempDir dir;
    const std::filesystem::path root = dir / "assets";
    TempDir::Write(root / "Cards" / "Cannon.json", R"({"key": "Cannon"})");
    TempDir::Write(root / "Sprites" / "Cannon.svg", "<svg/>");
    const std::string shipped = AssetsFingerprint(root);

    const struct {
        const char* what;
        const char* file;
        const char* text;
        bool changes;
    } cases[] = {
        {"a card's data", "Cards/Cannon.json", R"({"key": "Cannon", "cost": 3})", true},
        {"a sprite", "Sprites/Cannon.svg", "<svg></svg>", true},
        {"a new card", "Cards/Wall.json", "{}", true},
        {"the licence", "LICENSE", "CC BY 4.0", false},
        {"a designer's note", "Cards/README.md", "balance notes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = root / c.file;
        const bool existed = std::filesystem::exists(file);
        const std::string before = existed ? TempDir::Read(file) : std::string();
        TempDir::Write(file, c.text);
        EXPECT_EQ(AssetsFingerprint(root) != shipped, c.changes);
        if (existed)
            TempDir::Write(file, before);
        else
            std::filesystem::remove(file);
        EXPECT_EQ(AssetsFingerprint(root), shipped);
    }
}
