// The small animation components: which clock each one runs on, and their own edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fx/BonusEffect.h"
#include "game/fx/PulseAnimUI.h"
#include "game/fx/Rotate.h"
#include "game/fx/SelfDestroy.h"
#include "game/fx/SpriteAnim.h"
#include "game/fx/UISpriteAnim.h"
#include "tests/support/GameFixture.h"

namespace {
class AnimationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadEmptyScene();
    }

    // A pulse growing linearly from scale 1 to 2 over one second. Like the content builders, the
    // tests give a component its settings before it is enabled.
    static PulseAnimUI* MakePulse(bool _PerFrame, bool _Loop) {
        GameObject* go = GameObject::Create<RectTransform>("Badge");
        go->SetActive(false);
        PulseAnimUI* pulse = go->AddComponent<PulseAnimUI>();
        pulse->m_TargetTr = go->GetTransform();
        pulse->m_Tuning.m_PlayOnEnable = false;
        pulse->m_Tuning.m_Loop = _Loop;
        pulse->m_Tuning.m_ExeOnUpdate = _PerFrame;
        pulse->m_Tuning.m_ScaleFactor = 2.f;
        pulse->m_Tuning.m_Duration = 1.f;
        pulse->m_Tuning.m_Curve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
        go->SetActive(true);
        return pulse;
    }
    static float ScaleOf(const Component* _C) { return _C->GetTransform()->GetLocalScale().x; }

    static UISpriteAnim* MakeUiFrames(int _Count, float _Duration, bool _Loop) {
        GameObject* go = GameObject::Create<RectTransform>("Coin");
        go->SetActive(false);
        Image* image = go->AddComponent<Image>();
        image->SetSprite("start");
        UISpriteAnim* anim = go->AddComponent<UISpriteAnim>();
        anim->m_Image = image;
        anim->m_Tuning.m_PlayOnEnable = false;
        anim->m_Tuning.m_Duration = _Duration;
        anim->m_Tuning.m_Loop = _Loop;
        for (int i = 0; i < _Count; ++i)
            anim->m_Tuning.m_Frames.emplace_back("frame" + std::to_string(i));
        go->SetActive(true);
        return anim;
    }
    static std::string ImageSprite(const UISpriteAnim* _Anim) {
        return _Anim->GetComponent<Image>()->GetSprite().name;
    }

    // Three sprites, a tenth of a second each.
    static SpriteAnim* MakeWorldFrames() {
        GameObject* go = GameObject::Create("Flag");
        go->SetActive(false);
        SpriteRenderer* renderer = go->AddComponent<SpriteRenderer>();
        SpriteAnim* anim = go->AddComponent<SpriteAnim>();
        anim->m_SpriteRenderer = renderer;
        anim->m_Tuning.m_FrameDuration = 0.1f;
        anim->m_Tuning.m_Sprites = {Sprite("a"), Sprite("b"), Sprite("c")};
        go->SetActive(true);
        return anim;
    }
};

// Seconds of real time at 1/60 s a frame, rounded to whole frames.
int FramesFor(float _Seconds) {
    return static_cast<int>(_Seconds * 60.f + 0.5f);
}
} // namespace

// A pause (time scale 0) stops what runs on game time and nothing that runs on real time.
TEST_F(AnimationTest, EachComponentRunsOnItsOwnClock) {
    struct Case {
        const char* name;
        bool runsWhilePaused;
        // Builds the component and returns a probe of how far it has come.
        std::function<std::function<float()>()> start;
    };
    const std::vector<Case> cases = {
        {"PulseAnimUI", true,
         [] {
             PulseAnimUI* p = MakePulse(false, true);
             p->Play();
             return std::function<float()>([p] { return ScaleOf(p); });
         }},
        {"PulseAnimUI per frame", true,
         [] {
             PulseAnimUI* p = MakePulse(true, true);
             p->Play();
             return std::function<float()>([p] { return ScaleOf(p); });
         }},
        {"UISpriteAnim", true,
         [] {
             UISpriteAnim* a = MakeUiFrames(4, 0.8f, false);
             a->Play();
             return std::function<float()>([a] { return static_cast<float>(ImageSprite(a).back()); });
         }},
        {"Rotate", true,
         [] {
             GameObject* go = GameObject::Create("Ring");
             Rotate* r = go->AddComponent<Rotate>();
             r->m_TargetTr = go->GetTransform();
             r->m_Tuning.m_Speed = -90.f;
             return std::function<float()>([r] { return r->GetTransform()->GetLocalRotation(); });
         }},
        {"SpriteAnim", false,
         [] {
             SpriteAnim* a = MakeWorldFrames();
             return std::function<float()>([a] { return static_cast<float>(a->GetFrameIndex()); });
         }},
        {"SelfDestroy", false,
         [] {
             GameObject* go = GameObject::Create("Flash");
             go->AddComponent<SelfDestroy>()->m_Tuning.m_Delay = 0.2f;
             Ref<GameObject> ref(go);
             return std::function<float()>([ref] { return ref ? 0.f : 1.f; });
         }},
        {"BonusEffect", false,
         [] {
             GameObject* go = GameObject::Create("Energy");
             BonusEffect* b = go->AddComponent<BonusEffect>();
             b->m_Tuning.m_Duration = 0.5f;
             b->m_Tuning.m_Offset = 2.f;
             b->Play({1.f, 1.f, 0.f});
             Ref<GameObject> ref(go);
             return std::function<float()>(
                 [ref] { return ref ? ref->GetTransform()->GetPosition().y : -1.f; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadEmptyScene();
        Time::SetTimeScale(1.f);
        std::function<float()> probe = c.start();
        Frames(2);
        Time::SetTimeScale(0.f);
        const float before = probe();
        Frames(FramesFor(0.5f));
        if (c.runsWhilePaused)
            EXPECT_NE(probe(), before);
        else
            EXPECT_EQ(probe(), before);
        Time::SetTimeScale(1.f);
    }
}

TEST_F(AnimationTest, PulsePlayedAgainRestartsFromItsBeginning) {
    PulseAnimUI* pulse = MakePulse(false, false);
    Frames(1);
    pulse->Play();
    const float firstStep = ScaleOf(pulse);
    Frames(FramesFor(0.5f));
    ASSERT_GT(ScaleOf(pulse), 1.4f);
    pulse->Play();
    EXPECT_FLOAT_EQ(ScaleOf(pulse), firstStep);
    Frames(1);
    EXPECT_LT(ScaleOf(pulse), 1.1f);
}

TEST_F(AnimationTest, PulseWithoutLoopEndsAtScaleOne) {
    PulseAnimUI* pulse = MakePulse(false, false);
    pulse->Play();
    Frames(FramesFor(0.9f));
    EXPECT_GT(ScaleOf(pulse), 1.8f);
    Frames(FramesFor(0.2f));
    EXPECT_FLOAT_EQ(ScaleOf(pulse), 1.f);
    Frames(FramesFor(0.5f));
    EXPECT_FLOAT_EQ(ScaleOf(pulse), 1.f);
}

TEST_F(AnimationTest, PulseStoppedGoesBackToScaleOne) {
    for (bool perFrame : {false, true}) {
        SCOPED_TRACE(perFrame ? "per frame" : "task");
        PulseAnimUI* pulse = MakePulse(perFrame, true);
        pulse->Play();
        Frames(FramesFor(0.3f));
        ASSERT_GT(ScaleOf(pulse), 1.1f);
        pulse->Stop();
        EXPECT_FLOAT_EQ(ScaleOf(pulse), 1.f);
        Frames(5);
        EXPECT_FLOAT_EQ(ScaleOf(pulse), 1.f);
    }
}

// In the per-frame mode the pulse follows the global clock, so elements started apart throb
// together.
TEST_F(AnimationTest, PerFramePulsesStartedApartPulseInStep) {
    PulseAnimUI* first = MakePulse(true, true);
    first->Play();
    Frames(FramesFor(0.3f));
    PulseAnimUI* second = MakePulse(true, true);
    second->Play();
    Frames(FramesFor(0.2f));
    EXPECT_FLOAT_EQ(ScaleOf(first), ScaleOf(second));
}

TEST_F(AnimationTest, PerFramePulseWithoutLoopStopsAfterOneDurationKeepingItsScale) {
    PulseAnimUI* pulse = MakePulse(true, false);
    Frames(FramesFor(0.25f)); // the phase follows the global clock, not the start
    pulse->Play();
    Frames(FramesFor(0.9f));
    EXPECT_TRUE(pulse->IsPlaying());
    Frames(FramesFor(0.2f));
    EXPECT_FALSE(pulse->IsPlaying());
    const float last = ScaleOf(pulse);
    EXPECT_GT(last, 1.f);
    Frames(FramesFor(0.3f));
    EXPECT_FLOAT_EQ(ScaleOf(pulse), last);
}

TEST_F(AnimationTest, PulsePlaysWhenEnabledIfAskedTo) {
    for (bool playOnEnable : {false, true}) {
        SCOPED_TRACE(playOnEnable ? "play on enable" : "wait for Play");
        GameObject* go = GameObject::Create<RectTransform>("Badge");
        go->SetActive(false);
        PulseAnimUI* pulse = go->AddComponent<PulseAnimUI>();
        pulse->m_TargetTr = go->GetTransform();
        pulse->m_Tuning.m_PlayOnEnable = playOnEnable;
        pulse->m_Tuning.m_Curve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
        pulse->m_Tuning.m_ScaleFactor = 2.f;
        go->SetActive(true);
        Frames(5);
        EXPECT_EQ(ScaleOf(pulse) > 1.f, playOnEnable);
    }
}

// Four frames over one second: a quarter of a second each, on real time.
TEST_F(AnimationTest, UiFramesShareTheDurationEvenly) {
    Time::SetTimeScale(0.f);
    UISpriteAnim* anim = MakeUiFrames(4, 1.f, false);
    anim->Play();
    struct Sample {
        float at;
        const char* sprite;
    };
    const Sample samples[] = {{0.1f, "frame0"},  {0.23f, "frame0"}, {0.27f, "frame1"}, {0.48f, "frame1"},
                              {0.52f, "frame2"}, {0.77f, "frame3"}, {1.5f, "frame3"}};
    float now = 0.f;
    for (const Sample& s : samples) {
        Frames(FramesFor(s.at - now));
        now = s.at;
        EXPECT_EQ(ImageSprite(anim), s.sprite) << "at " << s.at << " s";
    }
}

TEST_F(AnimationTest, LoopingUiFramesStartOverAndStopKeepsTheFrame) {
    UISpriteAnim* anim = MakeUiFrames(2, 0.5f, true);
    anim->Play();
    Frames(FramesFor(0.6f));
    EXPECT_EQ(ImageSprite(anim), "frame0");
    Frames(FramesFor(0.25f));
    EXPECT_EQ(ImageSprite(anim), "frame1");
    anim->Stop();
    Frames(FramesFor(1.f));
    EXPECT_EQ(ImageSprite(anim), "frame1");
}

// A looping sequence without frames has nothing to show: the image keeps its sprite.
TEST_F(AnimationTest, UiFramesWithoutAnyFrameShowNothing) {
    UISpriteAnim* anim = MakeUiFrames(0, 1.f, true);
    anim->Play();
    Frames(10);
    EXPECT_EQ(ImageSprite(anim), "start");
}

TEST_F(AnimationTest, WorldFramesLoopAndRestartWhenActivatedAgain) {
    SpriteAnim* anim = MakeWorldFrames();
    SpriteRenderer* renderer = anim->GetComponent<SpriteRenderer>();
    const std::string order[] = {"a", "b", "c"};
    std::vector<std::string> shown;
    for (int i = 0; i < FramesFor(0.55f); ++i) {
        if (shown.empty() || shown.back() != renderer->GetSprite().name)
            shown.push_back(renderer->GetSprite().name);
        Frames(1);
    }
    ASSERT_GE(shown.size(), 5u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], order[i % 3]) << "change " << i;

    ASSERT_TRUE(FramesUntil([anim] { return anim->GetFrameIndex() == 1; }, 60));
    anim->GetGameObject()->SetActive(false);
    anim->GetGameObject()->SetActive(true);
    EXPECT_EQ(anim->GetFrameIndex(), 0);
    EXPECT_EQ(renderer->GetSprite().name, "a");
}

// Left at its default delay, the object goes a little over one second of game time after its
// creation, however slowly the game runs.
TEST_F(AnimationTest, SelfDestroyAtItsDefaultDelay) {
    Time::SetTimeScale(0.5f);
    GameObject* go = GameObject::Create("Flash");
    go->AddComponent<SelfDestroy>();
    Ref<GameObject> ref(go);
    Frames(FramesFor(1.96f)); // 0.98 s of game time
    EXPECT_TRUE(ref);
    Frames(FramesFor(0.1f));
    EXPECT_FALSE(ref);
}

// The object stays through the frame at which its delay is exactly reached and goes on the first
// frame past it. Steps of a quarter and an eighth of a second land on the delay exactly; at 60
// frames a second the game clock sums float steps and may land a hair either side of it.
TEST_F(AnimationTest, SelfDestroyGoesOnTheFirstFrameAfterItsDelay) {
    struct Case {
        float delay;
        float step;
    };
    const Case cases[] = {{1.f, 0.25f}, {0.5f, 0.125f}, {1.f, 1.f / 60.f}, {0.2f, 1.f / 60.f}, {0.f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << ", step " << c.step);
        LoadEmptyScene();
        Frames(3, c.step); // away from time 0
        GameObject* go = GameObject::Create("Flash");
        go->AddComponent<SelfDestroy>()->m_Tuning.m_Delay = c.delay;
        const Ref<GameObject> ref(go);
        const double created = Time::timeAsDouble();
        int frames = 0;
        while (ref && frames < 1000) {
            EXPECT_LE(Time::timeAsDouble() - created, static_cast<double>(c.delay)) << "kept too long";
            Frames(1, c.step);
            ++frames;
        }
        EXPECT_FALSE(ref);
        EXPECT_GT(Time::timeAsDouble() - created, static_cast<double>(c.delay)) << "gone after " << frames;
    }
}

// A curve that overshoots does not carry the icon past its target; the icon goes at the end.
TEST_F(AnimationTest, BonusNeverRisesAboveItsTarget) {
    GameObject* go = GameObject::Create("Energy");
    BonusEffect* bonus = go->AddComponent<BonusEffect>();
    bonus->m_Tuning.m_Offset = 2.f;
    bonus->m_Tuning.m_Duration = 0.5f;
    bonus->m_Tuning.m_Curve = Curve({{0.f, 0.f, 0.f, 6.f}, {0.5f, 1.6f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    bonus->Play({0.f, 3.f, 0.f});
    Ref<GameObject> ref(go);
    float highest = 0.f;
    for (int i = 0; i < FramesFor(0.45f) && ref; ++i) {
        highest = std::max(highest, ref->GetTransform()->GetPosition().y);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(highest, 5.f);
    Frames(FramesFor(0.1f));
    EXPECT_FALSE(ref);
}

// A generator's energy icon rises from where it is made and removes itself, so a long match does
// not pile icons up on the board.
TEST_F(AnimationTest, GeneratorEnergyIconRisesAndRemovesItself) {
    const Template<BonusEffect> icon("FX_Energy");
    const Vec3 from{1.f, -2.f, 0.f};
    BonusEffect* bonus = Instantiate(icon, from);
    ASSERT_NE(bonus, nullptr);
    bonus->Play(from);
    Ref<GameObject> ref(bonus->GetGameObject());
    const float top = from.y + bonus->m_Tuning.m_Offset;
    const int frames = FramesFor(bonus->m_Tuning.m_Duration);
    Frames(frames / 2);
    ASSERT_TRUE(ref);
    EXPECT_GT(ref->GetTransform()->GetPosition().y, from.y);
    EXPECT_LE(ref->GetTransform()->GetPosition().y, top);
    Frames(frames);
    EXPECT_FALSE(ref);
}

// A new card's or a new league's popup lives while it is open: the rays behind the icon turn and
// throb, and a promotion's league icon beats on its own while a card's stays still.
TEST_F(AnimationTest, AnAnnouncementsRaysTurnAndThrobAndOnlyAPromotionsIconBeats) {
    struct Case {
        const char* templateName;
        bool iconBeats;
    };
    for (const Case& c : {Case{"NewCardUI", false}, Case{"NewLeagueUI", true}}) {
        SCOPED_TRACE(c.templateName);
        const Template<Component> announcement(c.templateName);
        Component* content = Instantiate(announcement, static_cast<Transform*>(nullptr));
        ASSERT_NE(content, nullptr);
        const Transform* burst = content->GetTransform()->Find("Burst");
        const Transform* icon = content->GetTransform()->Find("Icon");
        ASSERT_TRUE(burst && icon);
        std::vector<float> turns, sizes, iconSizes;
        for (int i = 0; i < 6; ++i) {
            Frames(FramesFor(0.2f));
            turns.push_back(burst->GetLocalRotation());
            sizes.push_back(burst->GetLocalScale().x);
            iconSizes.push_back(icon->GetLocalScale().x);
        }
        EXPECT_TRUE(std::adjacent_find(turns.begin(), turns.end()) == turns.end()) << "the rays stand still";
        EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()),
                  *std::min_element(sizes.begin(), sizes.end()))
            << "the rays never throb";
        const bool beats = *std::max_element(iconSizes.begin(), iconSizes.end()) > 1.f;
        EXPECT_EQ(beats, c.iconBeats);
        Object::Destroy(content->GetGameObject());
    }
}
