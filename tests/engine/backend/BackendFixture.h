/*
 * Gives each test a reset engine, a scene and its own temporary folder, and leaves the opening of
 * the backend to the test, which may need other options first. Open or OpenWithCamera must come
 * before RenderFrames, which runs the application loop on m_Backend and copies the result into
 * Pixels. The scene lives on between calls, so a test can render, change an object and render
 * again. TearDown closes the backend before it resets the engine.
 */
#pragma once
// An offscreen SDL backend (software renderer, fixed clock) on a fresh scene with a camera, a
// scratch folder for files, and helpers to render frames and look at their pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    // Drops the alpha byte so that colours compare as plain 0xRRGGBB. Row 0 is the top one, and
    // the position is not checked: it must lie inside the picture.
    std::uint32_t At(int _X, int _Y) const {
        return argb[static_cast<std::size_t>(_Y) * width + _X] & 0xffffffu;
    }
    // Pixels inside the rect (top-left origin) that differ from _Rgb.
    int CountDifferent(std::uint32_t _Rgb, int _X, int _Y, int _W, int _H) const {
        int n = 0;
        // The rect is clipped to the picture, so it may hang over an edge.
        for (int y = std::max(_Y, 0); y < std::min(_Y + _H, height); ++y)
            for (int x = std::max(_X, 0); x < std::min(_X + _W, width); ++x)
                n += At(x, y) != _Rgb;
        return n;
    }
};

class BackendTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t c_Background = 0x1B2340;

    void SetUp() override {
        Engine::ResetForTests();
        SceneManager::CreateScene("Test");
        std::string pattern = (std::filesystem::temp_directory_path() / "lanebreaker-render-XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X's, so it needs a writable buffer,
        // and pattern holds the finished path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Dir = pattern;
    }
    void TearDown() override {
        m_Backend.Close();
        Engine::ResetForTests();
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of TearDown.
        std::filesystem::remove_all(m_Dir, ec);
    }

    void Open(SdlBackendOptions _Options = {}) {
        // Set here over whatever the test passed in, so no test opens a real window or depends on
        // the real clock.
        _Options.offscreen = true;
        _Options.fixedClock = true;
        std::string error;
        ASSERT_TRUE(m_Backend.Open(_Options, error)) << error;
    }
    void OpenWithCamera(SdlBackendOptions _Options = {}) {
        Open(std::move(_Options));
        GameObject* cam = GameObject::Create("Camera");
        cam->GetTransform()->SetLocalPosition({0.f, 0.f, -10.f});
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::FromHex(c_Background));
    }
    Pixels RenderFrames(int _Frames = 1) {
        Application::Run(&m_Backend, _Frames);
        Pixels p;
        p.argb = m_Backend.CapturePixels(p.width, p.height);
        return p;
    }
    void WriteFile(const std::filesystem::path& _Relative, const std::string& _Text) const {
        const std::filesystem::path file = m_Dir / _Relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << _Text;
    }

    SdlBackend m_Backend;
    std::filesystem::path m_Dir;
};
