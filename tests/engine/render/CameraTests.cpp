/*
 * Checks the orthographic camera's conversions between screen and world, which camera counts as
 * the main one, and the limit on its size. The conversions are taken there and back, directly and
 * through a ray that meets the board plane, so an error in one direction shows up as a point that
 * does not return. Screen points start at the bottom left, and their z is the distance in front of
 * the camera.
 */
#include <cmath>

#include "engine/math/Plane.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
void ExpectNear(Vec3 _A, Vec3 _B, float _Tolerance = 1e-3f) {
    EXPECT_NEAR(_A.x, _B.x, _Tolerance);
    EXPECT_NEAR(_A.y, _B.y, _Tolerance);
    EXPECT_NEAR(_A.z, _B.z, _Tolerance);
}
} // namespace

TEST_F(RenderTest, CameraConversionsRoundTripAtEveryScreenSize) {
    struct Case {
        int width, height;
        Vec3 camera;
        float size;
    };
    const Case cases[] = {
        {540, 960, {0.f, 0.f, -10.f}, 10.f},  {1080, 1920, {2.f, -3.f, -10.f}, 10.f},
        {300, 1000, {0.f, 1.5f, -20.f}, 6.f}, {1000, 300, {-4.f, 0.f, -5.f}, 12.f},
        {1, 1, {0.f, 0.f, -10.f}, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        m_Camera->GetTransform()->SetLocalPosition(c.camera);
        m_Camera->SetOrthographicSize(c.size);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);

        // The screen's centre looks at the camera, its top edge is orthographicSize above it.
        ExpectNear(m_Camera->ScreenToWorldPoint({w / 2, h / 2, 10.f}),
                   {c.camera.x, c.camera.y, c.camera.z + 10.f});
        EXPECT_NEAR(m_Camera->ScreenToWorldPoint({0.f, h, 0.f}).y, c.camera.y + c.size, 1e-3f);
        // The size is half the visible height, and half the width follows from the aspect: at 540
        // by 960 and size 10 the left edge is 10 * 540 / 960 = 5.625 from the centre.
        EXPECT_NEAR(m_Camera->ScreenToWorldPoint({0.f, 0.f, 0.f}).x, c.camera.x - c.size * w / h, 1e-3f);

        // The last point lies outside the screen: conversions must not clamp it to the edge.
        for (Vec3 screen : {Vec3(0.f, 0.f), Vec3(w, h), Vec3(w * 0.25f, h * 0.8f), Vec3(-50.f, h + 50.f)}) {
            const Vec3 world = m_Camera->ScreenToWorldPoint({screen.x, screen.y, 7.f});
            ExpectNear(m_Camera->WorldToScreenPoint(world), {screen.x, screen.y, 7.f});

            // The pointer's ray meets the board plane z = 0 where that screen point shows it.
            const Ray ray = m_Camera->ScreenPointToRay(screen);
            // Orthographic rays are parallel, so the direction is the same for each point and only
            // the origin moves.
            ExpectNear(ray.GetDirection(), {0.f, 0.f, 1.f});
            EXPECT_NEAR(ray.GetOrigin().z, c.camera.z, 1e-4f);
            float enter = 0.f;
            // The plane's normal faces the camera. A miss stops the test, as enter would then say
            // nothing about the board.
            ASSERT_TRUE(Plane(Vec3(0.f, 0.f, -1.f), 0.f).Raycast(ray, enter));
            const Vec3 onBoard = ray.GetPoint(enter);
            EXPECT_NEAR(onBoard.z, 0.f, 1e-4f);
            const Vec3 back = m_Camera->WorldToScreenPoint(onBoard);
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
        }
    }
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), m_Camera);
    Camera* second = MakeCamera({5.f, 0.f, -10.f});
    EXPECT_EQ(Camera::main(), m_Camera);
    m_Camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    m_Camera->SetEnabled(true);
    // Enabling again puts a camera behind those already enabled, so the order is that of enabling
    // and not of creation.
    EXPECT_EQ(Camera::main(), second);
    Object::Destroy(second->GetGameObject());
    // The destruction is given a frame to take effect before the main camera is asked for again.
    Frames();
    EXPECT_EQ(Camera::main(), m_Camera);
    m_Camera->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Without a camera the world draws nothing, and nothing breaks.
    MakeShape({0.f, 0.f}, {1.f, 1.f}, Color::red());
    EXPECT_TRUE(Build().Empty());
}

TEST_F(RenderTest, OrthographicSizeMustBePositive) {
    LogCapture log;
    m_Camera->SetOrthographicSize(0.f);
    m_Camera->SetOrthographicSize(-3.f);
    // Both values are refused and the former size stays; a size of 0 would leave no visible height
    // to divide by.
    EXPECT_EQ(m_Camera->GetOrthographicSize(), 10.f);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "orthographic size"), 2);
}
