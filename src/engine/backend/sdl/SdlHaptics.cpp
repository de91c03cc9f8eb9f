/*
 * Keeps a list of open SDL controller handles and sends rumble to them. Refresh is the centre:
 * ControllerCount, IsAvailable and Play run it first, so each works on a list that matches what is
 * attached at that moment. Light, Medium and Heavy only choose a constant and hand it to Play.
 * While m_Started is false the list stays empty, so those calls find nothing to act on.
 */
#include "engine/backend/sdl/SdlHaptics.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Game controllers: cannot start SDL's support (") + SDL_GetError() +
                     "); nothing vibrates");
        return;
    }
    m_Started = true;
    Refresh();
}

SdlHaptics::~SdlHaptics() {
    for (const Controller& c : m_Controllers)
        SDL_GameControllerClose(c.handle);
    m_Controllers.clear();
    // SDL counts starts and stops of a subsystem, so the stop is made only if the start succeeded,
    // and after the handles that depend on it are closed.
    if (m_Started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHaptics::Refresh() {
    if (!m_Started) return;
    // Without a window's event loop (a test, a tool) nothing else brings SDL up to date.
    SDL_GameControllerUpdate();
    // The handle is closed inside the test because erasing the entry drops the list's pointer to
    // it.
    std::erase_if(m_Controllers, [](const Controller& _Controller) {
        if (SDL_GameControllerGetAttached(_Controller.handle)) return false;
        SDL_GameControllerClose(_Controller.handle);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // The index i can shift as controllers come and go, while the instance id stays with one
        // connection, so the id decides whether a controller is already open.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        if (std::any_of(m_Controllers.begin(), m_Controllers.end(),
                        [id](const Controller& _Controller) { return _Controller.id == id; }))
            continue;
        SDL_GameController* handle = SDL_GameControllerOpen(i);
        if (!handle) {
            Log::Warning(std::string("Game controller ") + std::to_string(i) + ": cannot open it (" +
                         SDL_GetError() + ")");
            continue;
        }
        const char* name = SDL_GameControllerName(handle);
        Log::Debug(std::string("Game controller: ") + (name ? name : "unnamed") +
                   (SDL_GameControllerHasRumble(handle) ? ", can rumble" : ", no rumble"));
        m_Controllers.push_back({id, handle});
    }
}

int SdlHaptics::ControllerCount() {
    Refresh();
    return static_cast<int>(m_Controllers.size());
}

bool SdlHaptics::IsAvailable() {
    Refresh();
    return std::any_of(m_Controllers.begin(), m_Controllers.end(), [](const Controller& _Controller) {
        return SDL_GameControllerHasRumble(_Controller.handle) == SDL_TRUE;
    });
}

void SdlHaptics::Play(const Rumble& _Rumble) {
    Refresh();
    for (const Controller& c : m_Controllers)
        if (SDL_GameControllerHasRumble(c.handle))
            SDL_GameControllerRumble(c.handle, _Rumble.low, _Rumble.high, _Rumble.milliseconds);
}

void SdlHaptics::Light() {
    Play(c_Light);
}

void SdlHaptics::Medium() {
    Play(c_Medium);
}

void SdlHaptics::Heavy() {
    Play(c_Heavy);
}
