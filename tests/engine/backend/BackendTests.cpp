/*
 * Drives the SDL backend from both ends: SDL events go in and are read back through Input,
 * Application and the audio, and scene objects go in and are read back as pixels, raster sizes and
 * log lines. Input tests queue events, call PollEvents to collect them and then start a new frame,
 * since the change shows only in the frame that follows. Drawing tests work on a picture 540 by
 * 960 pixels, or ask the text renderer and sprite cache directly. Counts of rasters and warnings
 * show that work is not repeated from frame to frame.
 */
#include <SDL_image.h>

#include <set>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {
// _Name is both the object's name and the sprite's, so it also picks the file: "good" is drawn
// from Sprites/good.svg under the assets root.
SpriteRenderer* MakeSprite(const std::string& _Name, Vec3 _Position, Vec2 _Size) {
    auto* r = GameObject::Create(_Name)->AddComponent<SpriteRenderer>();
    r->GetTransform()->SetLocalPosition(_Position);
    r->SetSprite(_Name);
    r->SetSize(_Size);
    return r;
}
// The two colours of the placeholder's checker. Neither is the camera's background, so a match
// means that something was drawn there.
bool IsPlaceholderColour(std::uint32_t _Rgb) {
    return _Rgb == 0xFF00FF || _Rgb == 0x000000;
}
} // namespace

TEST_F(BackendTest, BrokenAndMissingSpritesDrawThePlaceholderAndWarnOncePerName) {
    WriteFile("Sprites/truncated.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=");
    WriteFile("Sprites/garbage.svg", "this is not a picture at all");
    WriteFile("Sprites/good.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                                  "height=\"10\"><rect width=\"10\" height=\"10\" "
                                  "fill=\"#2EE6A6\"/></svg>\n");
    SdlBackendOptions o;
    // Makes the scratch folder the assets root, which is where the Sprites files written above are
    // looked up.
    o.assetsRoot = m_Dir.string();
    OpenWithCamera(o);
    LogCapture log;
    // Each drawn twice and at a changing size: still one warning per name.
    for (const char* name : {"truncated", "garbage", "missing"}) {
        MakeSprite(name, {-3.f, 0.f}, {2.f, 2.f});
        MakeSprite(name, {3.f, 0.f}, {3.f, 3.f})->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    MakeSprite("good", {0.f, 6.f}, {2.f, 2.f});
    Pixels p = RenderFrames(3);
    for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>())
        r->SetSize(r->GetSize() * 1.3f);
    p = RenderFrames(2);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"truncated\""), 1);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"garbage\""), 1);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"missing\""), 1);
    // The file that is absent must be reported as not found, which tells it apart from the two
    // that exist but cannot be read.
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"missing\" not found"), 1);
    EXPECT_EQ(log.Count(LogLevel::WARNING), 3);
    // The placeholder's checker where the broken ones stand, the art where the good one does.
    EXPECT_TRUE(IsPlaceholderColour(p.At(270 - 144, 480)));
    // A world unit is 48 pixels here: x = 3 lands 144 right of the centre column 270, and y = 6
    // lands 288 above the centre row 480, because rows count downwards.
    EXPECT_TRUE(IsPlaceholderColour(p.At(270 + 144, 480)));
    EXPECT_EQ(p.At(270, 480 - 288), 0x2EE6A6u);
    std::set<std::uint32_t> seen;
    // Either colour alone would pass the point checks above, so this looks for both. The sprite is
    // 2.6 units wide by now, about 125 pixels, and the 80 scanned stay well inside it.
    for (int x = 270 - 144 - 40; x < 270 - 144 + 40; ++x)
        seen.insert(p.At(x, 480));
    EXPECT_TRUE(seen.count(0xFF00FF) && seen.count(0x000000));
}

TEST_F(BackendTest, MissingFontIsAClearErrorAndTextBecomesABox) {
    // Has to exist before the backend opens, because the font error is logged during opening.
    LogCapture log;
    SdlBackendOptions o;
    o.regularFont = (m_Dir / "NoSuchFont.ttf").string();
    o.boldFont = (m_Dir / "NoSuchFont-Bold.ttf").string();
    OpenWithCamera(o);
    // Both the regular and the bold font are missing, yet one error covers them.
    ASSERT_EQ(log.Count(LogLevel::ERROR), 1);
    const std::string line = log.Messages(LogLevel::ERROR)[0];
    EXPECT_NE(line.find("font not found"), std::string::npos) << line;
    EXPECT_NE(line.find("NoSuchFont.ttf"), std::string::npos) << line;
    EXPECT_NE(line.find("fonts-dejavu-core"), std::string::npos) << line;
    EXPECT_FALSE(m_Backend.Drawer()->Text().HasFonts());

    auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
    t->SetText("Hello");
    t->SetCharacterSize(1.f);
    const Pixels p = RenderFrames(2);
    EXPECT_GT(p.CountDifferent(c_Background, 200, 440, 140, 80), 20);
    // Layout still gets sizes: the estimate.
    EXPECT_GT(TextMetrics::Get().Measure("Hello", 20.f, false).x, 0.f);
    // Still the error from opening: neither drawing nor measuring without fonts adds another.
    EXPECT_EQ(log.Count(LogLevel::ERROR), 1);
}

TEST_F(BackendTest, DegenerateSizesDrawNothingAndDoNotCrash) {
    OpenWithCamera();
    struct Case {
        ShapeKind shape;
        Vec2 size;
    };
    // Covers a zero width, a zero height, both at once, and a size above zero that is still far
    // below a pixel: 0.004 units is about 0.2 pixels.
    for (const Case& c :
         {Case{ShapeKind::RECTANGLE, {0.f, 2.f}}, Case{ShapeKind::ELLIPSE, {2.f, 0.f}},
          Case{ShapeKind::ROUNDED_RECTANGLE, {0.004f, 0.004f}}, Case{ShapeKind::SPRITE, {0.f, 0.f}}}) {
        auto* r = GameObject::Create("Degenerate")->AddComponent<SpriteRenderer>();
        if (c.shape == ShapeKind::SPRITE)
            r->SetSprite("icon_star");
        else
            r->SetShape(c.shape, 1.f);
        r->SetSize(c.size);
    }
    auto* tiny = GameObject::Create("Tiny text")->AddComponent<TextMesh>();
    tiny->SetText("x");
    tiny->SetCharacterSize(0.001f);
    // Starts after the setup, so it hears just what the two rendered frames have to say.
    LogCapture log;
    const Pixels p = RenderFrames(2);
    EXPECT_EQ(p.CountDifferent(c_Background, 0, 0, p.width, p.height), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BackendTest, TextIsRenderedOnceAndReusedUntilItChanges) {
    OpenWithCamera();
    auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
    t->SetText("Reach level 5");
    t->SetCharacterSize(0.8f);
    TextRenderer& text = m_Backend.Drawer()->Text();
    const Pixels first = RenderFrames(1);
    // RenderedCount grows with each raster made, while TextureCount tells how many are held now.
    // The first must stand still over the five frames that follow.
    EXPECT_EQ(text.RenderedCount(), 1);
    EXPECT_GT(first.CountDifferent(c_Background, 100, 440, 340, 80), 200);
    RenderFrames(5);
    EXPECT_EQ(text.RenderedCount(), 1);
    EXPECT_EQ(text.TextureCount(), 1);
    t->SetText("Reach level 6");
    RenderFrames(1);
    // The new text needs a raster of its own. The old one may still be held at this point, so the
    // number of textures is checked only later.
    EXPECT_EQ(text.RenderedCount(), 2);
    // The old one is freed once nobody has drawn it for a while.
    RenderFrames(static_cast<int>(TextRenderer::c_MaxUnusedFrames) + 40);
    // The 40 extra frames go well past the limit, so the test does not hang on the exact frame of
    // the release. The texture left is the one still being drawn.
    EXPECT_EQ(text.TextureCount(), 1);
}

// A raster holds what its rect shows, whatever the text: a long line is cut with an ellipsis at
// the rect's edge, lines the rect has no room for are left out, and a text that fits (or misses
// by a rounding pixel) is drawn whole. Before, a raster was as large as the whole text: a name of
// a million characters asked for gigabytes.
TEST_F(BackendTest, TextIsCutAtItsRectAndItsRasterIsNeverLargerThanWhatItShows) {
    // No camera is needed, since the test calls Prepare itself and renders no frames.
    Open();
    TextRenderer& text = m_Backend.Drawer()->Text();
    const TextMetrics& m = TextMetrics::Get();
    constexpr float c_Size = 32.f;
    std::string words;
    for (int i = 0; i < 50000; ++i)
        words += "word ";
    const float fits = m.Measure("Reach level 5", c_Size, false).x;
    const float line = m.LineHeight(c_Size, false);
    // The last two cases sit on either side of an exact fit: 20 pixels to spare and 1 pixel short
    // must both come out whole. The expected results are set by hand, so a new case has to state
    // whether its text is whole or cut.
    const struct {
        const char* what;
        std::string text;
        Rect rect;
        bool wrap;
        bool whole;    // drawn at its own size
        bool cutInRun; // a run of W ended by an ellipsis
    } cases[]{
        {"a line far wider than its rect", std::string(100000, 'W'), {10, 10, 300, 60}, false, false, true},
        {"a word wider than its wrapped rect", std::string(5000, 'W'), {10, 10, 300, 300}, true, false, true},
        {"more wrapped lines than the rect holds", words, {10, 10, 300, 3 * line}, true, false, false},
        {"more lines than the rect holds",
         std::string(100000, '\n') + "x",
         {0, 0, 300, 2 * line},
         false,
         false,
         false},
        {"a world label as wide as its text",
         std::string(1000000, 'W'),
         {0, 0, 3e7f, 40},
         false,
         false,
         true},
        {"a text that fits", "Reach level 5", {0, 0, fits + 20.f, 60}, false, true, false},
        {"a text a pixel wider than its rect", "Reach level 5", {0, 0, fits - 1.f, 60}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextCommand command;
        command.runs.push_back({c.text, Color::white()});
        command.rect = c.rect;
        command.fontSize = c_Size;
        command.wrap = c.wrap;
        TextQuad quad;
        ASSERT_TRUE(text.Prepare(command, quad));
        // A rect may be wider than a raster is allowed to be, as with the world label's 3e7, and
        // then c_MaxSide is the edge that counts.
        const float width = std::min(c.rect.width, static_cast<float>(TextRenderer::c_MaxSide));
        // A tenth of an em beyond the rect at most, and a quarter of a line below it.
        EXPECT_LE(quad.dst.w, width + 0.1f * c_Size + 2.f);
        // The second bound is for a rect lower than a line: one full line may still be drawn, plus
        // a pixel for rounding.
        EXPECT_LE(quad.dst.h, std::max(c.rect.height + 0.25f * line, line + 1.f));
        if (c.whole) {
            // A wrap width of 0 measures the text as a single unwrapped line, so a whole text must
            // match its own size exactly and not just stay under the limits.
            const Vec2 own = m.Measure(c.text, c_Size, false, c.wrap ? c.rect.width : 0.f);
            EXPECT_EQ(quad.dst.w, own.x);
            EXPECT_EQ(quad.dst.h, own.y);
        }
        if (c.cutInRun) {
            bool matched = false;
            // The quad does not tell how many letters were kept, so this tries each run length
            // until the measured width agrees. The three bytes are the ellipsis in UTF-8.
            for (int n = 0; n < 200 && !matched; ++n)
                matched = m.Measure(std::string(n, 'W') + "\xE2\x80\xA6", c_Size, false).x == quad.dst.w;
            EXPECT_TRUE(matched) << quad.dst.w << " is no run of W ended by an ellipsis";
            // It reaches the edge: less than a W and an ellipsis short of it.
            EXPECT_GT(quad.dst.w, width - m.Measure("W\xE2\x80\xA6", c_Size, false).x);
        }
    }

    // A cut raster serves its own rect only; a whole one serves any rect that holds it.
    TextCommand label;
    // Sixty W's at this size are far too wide for 300 and for 600, so both rects cut the text,
    // each at another letter.
    label.runs.push_back({std::string(60, 'W'), Color::white()});
    label.rect = {0, 0, 300, 60};
    label.fontSize = c_Size;
    label.wrap = false;
    TextQuad narrow, wide;
    ASSERT_TRUE(text.Prepare(label, narrow));
    label.rect.width = 600;
    // Taken after the first Prepare, so the checks below count just the rasters made from here on.
    const long long rendered = text.RenderedCount();
    ASSERT_TRUE(text.Prepare(label, wide));
    EXPECT_EQ(text.RenderedCount(), rendered + 1);
    // The rect grew by 300, but a cut falls between whole letters, so not all of that is gained.
    // 250 leaves room for the letter that no longer fits.
    EXPECT_GT(wide.dst.w, narrow.dst.w + 250.f);
    label.runs[0].text = "Reach level 6";
    ASSERT_TRUE(text.Prepare(label, wide));
    EXPECT_EQ(text.RenderedCount(), rendered + 2);
    // This text was drawn whole in a rect of 600. Narrowing the rect while the text still fits
    // must reuse that raster, so the count stays at two more than before.
    label.rect.width = fits + 50.f;
    ASSERT_TRUE(text.Prepare(label, narrow));
    EXPECT_EQ(text.RenderedCount(), rendered + 2);
}

TEST_F(BackendTest, FontMetricsWrapAndAlignLikeTheDrawing) {
    Open();
    const TextMetrics& m = TextMetrics::Get();
    // Layout and drawing ask the same object, so a size worked out for a label is the size that
    // gets drawn.
    ASSERT_EQ(&m, static_cast<const TextMetrics*>(&m_Backend.Drawer()->Text()));
    const Vec2 one = m.Measure("Searching for an opponent...", 32.f, false);
    EXPECT_GT(one.x, 300.f);
    EXPECT_NEAR(one.y, m.LineHeight(32.f, false), 8.f);
    // At 60% of its width the sentence cannot stay on one line, hence a height of nearly two lines
    // or more.
    const Vec2 wrapped = m.Measure("Searching for an opponent...", 32.f, false, one.x * 0.6f);
    EXPECT_LE(wrapped.x, one.x * 0.6f);
    EXPECT_GT(wrapped.y, one.y * 1.8f);
    EXPECT_GT(m.Measure("Max 10", 32.f, true).x, m.Measure("Max 10", 32.f, false).x);
    m_Backend.Close();
    EXPECT_NE(&TextMetrics::Get(), static_cast<const TextMetrics*>(nullptr));
}

// Text without spaces still wraps: between CJK characters (never putting a full stop at the
// start of a line), and a word wider than the line is cut where the line is full.
TEST_F(BackendTest, TextWithoutSpacesWrapsToItsWidth) {
    Open();
    const TextMetrics& m = TextMetrics::Get();
    const float line = m.LineHeight(32.f, false);
    const std::string name = "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E"; // four ideographs
    const float four = m.Measure(name, 32.f, false).x;
    // The 4 spare pixels absorb rounding but are too few for a fifth ideograph, so eight of them
    // must break into four and four.
    const Vec2 eight = m.Measure(name + name, 32.f, false, four + 4.f);
    EXPECT_NEAR(eight.x, four, 1.f);
    EXPECT_NEAR(eight.y, m.Measure(name, 32.f, false).y + line, 2.f);
    // "。" may not open a line: the last ideograph goes down with it.
    const float three = m.Measure("\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA", 32.f, false).x;
    // The full stop does not fit on the first line and may not start the second, so the fourth
    // ideograph moves down with it. The first line keeps three and is the widest, which is the
    // width Measure returns.
    EXPECT_NEAR(m.Measure(name + "\xE3\x80\x82", 32.f, false, four + 4.f).x, three, 1.f);

    const std::string word = "Supercalifragilisticexpialidocious";
    const Vec2 cut = m.Measure(word, 32.f, false, 150.f);
    EXPECT_LE(cut.x, 150.f);
    // One line's height plus two more means at least three lines; the last 2 pixels allow for
    // rounding.
    EXPECT_GE(cut.y, m.Measure(word, 32.f, false).y + 2.f * line - 2.f);
    // Words that fit a line keep wrapping at their spaces.
    EXPECT_NEAR(m.Measure("Reach level 10", 32.f, false, m.Measure("Reach level", 32.f, false).x + 2.f).x,
                m.Measure("Reach level", 32.f, false).x, 1.f);
}

TEST_F(BackendTest, LetterboxKeepsNineBySixteen) {
    struct Case {
        int w, h;
        Rect area;
    };
    // For 1000x960 the area is 960 * 9 / 16 = 540 wide, with (1000 - 540) / 2 = 230 on each side.
    // For 1920x1080 the width 607.5 and the offset 656.5 both drop to whole pixels. A window of no
    // size still yields an area of 1 by 1.
    const Case cases[] = {
        {540, 960, {0.f, 0.f, 540.f, 960.f}},      {1080, 1920, {0.f, 0.f, 1080.f, 1920.f}},
        {1000, 960, {230.f, 0.f, 540.f, 960.f}},   {540, 1200, {0.f, 120.f, 540.f, 960.f}},
        {1920, 1080, {656.f, 0.f, 607.f, 1080.f}}, {0, 0, {0.f, 0.f, 1.f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(Letterbox::GameArea(c.w, c.h), c.area);
    }
    // The pointer's origin is the game area's bottom-left corner.
    const Rect area{230.f, 0.f, 540.f, 960.f};
    // Window rows count down and game rows count up, so the window's y = 960 is the game's 0.
    // Points outside the area are not clamped: x = 100 gives 100 - 230 = -130.
    EXPECT_EQ(Letterbox::ToGame(area, {230.f, 960.f}), Vec2(0.f, 0.f));
    EXPECT_EQ(Letterbox::ToGame(area, {770.f, 0.f}), Vec2(540.f, 960.f));
    EXPECT_EQ(Letterbox::ToGame(area, {100.f, 480.f}).x, -130.f); // on the bar
}

TEST_F(BackendTest, MouseAndTouchDriveOnePointerWithoutDoubles) {
    Open();
    // SDL copies the event into its queue, so the tests can change the same variable and push it
    // again.
    auto push = [](SDL_Event _E) { SDL_PushEvent(&_E); };
    // PollEvents collects what was queued and NewFrame turns it into the state that the Input
    // getters report, so the two have to run in this order.
    auto frame = [this] {
        ASSERT_TRUE(m_Backend.PollEvents());
        Input::NewFrame();
    };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    push(e);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // The window's y = 20 from the top is 960 - 20 = 940 from the bottom.
    EXPECT_EQ(Input::mousePosition(), Vec2(10.f, 940.f));
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonUp());

    // A finger, and the mouse press SDL would make up from it: one press only.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    push(f);
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    // This id marks a mouse event that SDL derived from a touch. It is given another position than
    // the finger, so the position check would notice if it got through.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    synthetic.button.x = 400;
    synthetic.button.y = 900;
    push(synthetic);
    // While finger 7 is down it owns the pointer, so a second finger must neither move the pointer
    // nor press again.
    SDL_Event second = f;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    push(second);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // Finger positions are fractions of the window: 0.5 * 540 = 270 across, and 0.25 * 960 = 240
    // from the top, which is 720 from the bottom.
    EXPECT_EQ(Input::mousePosition(), Vec2(270.f, 720.f));
    f.type = SDL_FINGERMOTION;
    f.tfinger.y = 0.5f;
    push(f);
    second.type = SDL_FINGERUP;
    push(second); // the ignored finger's release is ignored too
    frame();
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(270.f, 480.f));
    f.type = SDL_FINGERUP;
    push(f);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(BackendTest, KeysAndTextInputReachInput) {
    Open();
    auto key = [](SDL_Keycode _K, bool _Down, bool _Repeat = false) {
        SDL_Event e{};
        e.type = _Down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = _K;
        e.key.repeat = _Repeat;
        SDL_PushEvent(&e);
    };
    auto text = [](const char* _Utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds its text in a fixed array, so a longer string would be cut to fit.
        SDL_strlcpy(e.text.text, _Utf8, sizeof(e.text.text));
        SDL_PushEvent(&e);
    };
    key(SDLK_SPACE, true);
    text("ignored while no field is edited");
    ASSERT_TRUE(m_Backend.PollEvents());
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::SPACE));
    EXPECT_TRUE(Input::inputString().empty());
    EXPECT_FALSE(SDL_IsTextInputActive());

    // This only records the wish; the next PollEvents passes it on to SDL. Text waiting in that
    // same poll must already get through.
    Input::SetTextInputActive(true);
    key(SDLK_BACKSPACE, true);
    key(SDLK_SPACE, true, true); // a held space does not press again
    text("\xC3\xA9t\xC3\xA9");
    ASSERT_TRUE(m_Backend.PollEvents());
    Input::NewFrame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::BACKSPACE));
    // Space was pressed in the first part and never released, so a repeat finds it held already.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::SPACE));
    EXPECT_EQ(Input::inputString(), "\xC3\xA9t\xC3\xA9");
    key(SDLK_BACKSPACE, true, true); // the system's repeat of a held key is no new press
    ASSERT_TRUE(m_Backend.PollEvents());
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::BACKSPACE));
    // No key-up was queued, so the key still counts as held although it is not newly pressed.
    EXPECT_TRUE(Input::GetKey(KeyCode::BACKSPACE));
    Input::SetTextInputActive(false);
    ASSERT_TRUE(m_Backend.PollEvents());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(BackendTest, TheFullscreenKeysAreTheWindowsNotTheGames) {
    Open();
    // Queues a press and its release together, so both arrive in one poll.
    auto key = [](SDL_Keycode _K, Uint16 _Mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = _K;
        e.key.keysym.mod = _Mod;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    };
    // Alt+Enter in a name field must not also confirm it.
    key(SDLK_RETURN, KMOD_LALT);
    // Both Alt keys and both Enter keys have to work as the shortcut, and F11 without any
    // modifier.
    key(SDLK_KP_ENTER, KMOD_RALT);
    key(SDLK_F11, KMOD_NONE);
    ASSERT_TRUE(m_Backend.PollEvents());
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::RETURN));
    EXPECT_FALSE(m_Backend.IsFullscreen()) << "an offscreen picture has no display to fill";
    // The same key without Alt must reach the game. This shows that the shortcut was held back on
    // purpose and that a press released within one poll is not lost.
    key(SDLK_RETURN, KMOD_NONE);
    ASSERT_TRUE(m_Backend.PollEvents());
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RETURN));
}

TEST_F(BackendTest, LeavingTheWindowIsOneFocusChangeWhateverSaidIt) {
    Open();
    std::vector<bool> heard;
    // The address of heard serves as the subscriber's key, so the same address ends the
    // subscription.
    Application::onFocusChanged.Subscribe(&heard, [&heard](bool _Focused) { heard.push_back(_Focused); });
    auto window = [](SDL_WindowEventID _Event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(_Event);
        SDL_PushEvent(&e);
    };
    auto frame = [this] {
        ASSERT_TRUE(m_Backend.PollEvents());
        Input::NewFrame();
    };
    // Minimising takes the focus too: the player left once.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    frame();
    EXPECT_FALSE(Application::IsFocused());
    // Restored but not yet focused: still away; focused: back.
    window(SDL_WINDOWEVENT_RESTORED);
    frame();
    EXPECT_FALSE(Application::IsFocused());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    EXPECT_TRUE(Application::IsFocused());
    // Hidden while keeping the focus counts as away as well.
    window(SDL_WINDOWEVENT_HIDDEN);
    frame();
    window(SDL_WINDOWEVENT_SHOWN);
    frame();
    // Six window events but four changes: the minimise after the lost focus adds nothing, and
    // neither does the restore before the focus returns.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
    // The callback writes to a local vector, so it has to be gone before that vector is.
    Application::onFocusChanged.Unsubscribe(&heard);
}

TEST_F(BackendTest, ClosingTheWindowEndsTheRunNormally) {
    OpenWithCamera();
    // Static so that the callback can reach it without a capture, and set to 0 below because a
    // static keeps its value if the test is run again in the same process.
    static int s_Quits = 0;
    s_Quits = 0;
    Application::SetQuitCallback([] { ++s_Quits; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The 1000 frames are only a limit. The queued quit is seen before the first frame is stepped,
    // so the run returns 0 with the frame count still at 0.
    EXPECT_EQ(Application::Run(&m_Backend, 1000), 0);
    EXPECT_EQ(s_Quits, 1);
    EXPECT_EQ(Time::frameCount(), 0);
    // The callback is static state as well and would otherwise stay set for the tests that follow.
    Application::SetQuitCallback(nullptr);
}

TEST_F(BackendTest, ScreenshotWritesThePictureAndReportsFailure) {
    OpenWithCamera();
    RenderFrames(1);
    const std::string path = (m_Dir / "shot.png").string();
    ASSERT_TRUE(m_Backend.SaveScreenshot(path));
    // Read back through SDL_image, which shows that the file is a picture that can be decoded and
    // not merely that something was written.
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 540);
    EXPECT_EQ(s->h, 960);
    SDL_FreeSurface(s);
    LogCapture log;
    // The parent folder does not exist, so the save must return false and log a single error.
    EXPECT_FALSE(m_Backend.SaveScreenshot((m_Dir / "no/such/folder/shot.png").string()));
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Screenshot"), 1);
}

TEST_F(BackendTest, SpriteProportionsComeFromTheFile) {
    WriteFile("Sprites/wide.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 100\" width=\"400\" "
              "height=\"100\"><rect width=\"400\" height=\"100\" fill=\"#3D8BFF\"/></svg>");
    WriteFile("Sprites/broken.svg", "<svg");
    SdlBackendOptions options;
    options.assetsRoot = m_Dir.string();
    Open(options);
    LogCapture log;
    SpriteCache& sprites = m_Backend.Drawer()->Sprites();
    // Width over height: 400 / 100 = 4.
    EXPECT_FLOAT_EQ(sprites.Aspect("wide"), 4.f);
    EXPECT_EQ(sprites.Aspect("broken"), 0.f) << "no proportions: a preserve-aspect image fills its rect";
    EXPECT_EQ(sprites.Aspect("missing"), 0.f);
}

TEST_F(BackendTest, AHeldKeyRepeatsInAnInputFieldAtTheFieldsOwnRateWhateverTheSystemRepeats) {
    Open();
    Screen::SetSize(540, 960);
    EventSystem::Ensure();
    auto* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    auto* rt = static_cast<RectTransform*>(
        GameObject::Create<RectTransform>("Field", canvas->GetTransform())->GetTransform());
    rt->SetSizeDelta({600.f, 120.f});
    auto* field = rt->GetGameObject()->AddComponent<InputField>();
    // Queues one Backspace event; _Repeat sets the flag that SDL puts on the presses a held key
    // produces by itself.
    auto key = [](bool _Down, bool _Repeat) {
        SDL_Event e{};
        e.type = _Down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = SDLK_BACKSPACE;
        e.key.repeat = _Repeat;
        SDL_PushEvent(&e);
    };
    // Each call steps the game by a sixtieth of a second, so the 60 calls below make up the one
    // second of holding. Polling comes first, so that the step sees the events.
    auto frame = [this] {
        ASSERT_TRUE(m_Backend.PollEvents());
        Application::Step(1.f / 60.f);
    };
    // Backspace held for a second; the system repeating it every frame (faster than any real
    // keyboard) or not at all.
    int deleted[2] = {0, 0};
    for (int systemRepeats = 0; systemRepeats < 2; ++systemRepeats) {
        SCOPED_TRACE(systemRepeats ? "with the system's repeats" : "without");
        // With 200 characters the field cannot run empty, even if one were deleted in each of the
        // 60 frames.
        const std::string text(200, 'x');
        field->SetText(text);
        field->ActivateInputField();
        key(true, false);
        for (int i = 0; i < 60; ++i) {
            // Frame 0 already carries the real press, so repeats start with the next one.
            if (systemRepeats && i > 0) key(true, true);
            frame();
        }
        // The release is given a frame of its own, so that the second round starts from a key that
        // is up and its press counts as new.
        key(false, false);
        frame();
        deleted[systemRepeats] = static_cast<int>(text.size() - field->GetText().size());
        field->DeactivateInputField();
    }
    EXPECT_GT(deleted[0], 1) << "a held backspace keeps deleting";
    EXPECT_LT(deleted[0], 60) << "but slower than once a frame";
    EXPECT_EQ(deleted[1], deleted[0]) << "the system's repeats add nothing";
}

TEST_F(BackendTest, TheGameIsMutedWhileItsWindowIsInTheBackgroundOrHidden) {
    Open();
    ASSERT_TRUE(m_Backend.PollEvents()); // whatever opening the window queued
    // The cast is to a reference, so it throws if the opened backend plays through another kind of
    // audio.
    auto& audio = dynamic_cast<RecordingAudio&>(Platform::Sound());
    // Start audible, so that the first step has to do the muting itself.
    audio.SetMuted(false);
    struct Step {
        Uint8 event;
        bool muted;
    };
    // The order matters, because each step starts from the state the last one left. After
    // minimising, a restore alone does not bring the sound back; the focus must return as well.
    // Hiding and showing switch it without any focus event.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_RESTORED, true},   {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_HIDDEN, true},     {SDL_WINDOWEVENT_SHOWN, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.event));
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = s.event;
        SDL_PushEvent(&e);
        ASSERT_TRUE(m_Backend.PollEvents());
        Input::NewFrame(); // the frame that sees the change
        EXPECT_EQ(audio.IsMuted(), s.muted);
    }
}
