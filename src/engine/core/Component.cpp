/*
 * Keeps a component's flags in step with its scene as it is enabled, paused, given tasks and
 * destroyed. m_Enabled is what was asked for, while m_EnabledCalled tells which of OnEnable and
 * OnDisable ran last; SetEnabled compares the two to keep them paired. Both hooks go through
 * Invoke, which turns an escaping exception into a log line.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

Component::~Component() = default;

void Component::PauseUpdate() {
    if (m_UpdatePaused) return;
    // Only the Update place is given up; LateUpdate and running tasks go on.
    m_UpdatePaused = true;
    // Its place in the walk becomes an empty one (the walk reads places, so this is safe inside it).
    if (m_GameObject && m_GameObject->GetScene()) m_GameObject->GetScene()->DropFromHook(this, UPDATE_HOOK);
}

void Component::ResumeUpdate() {
    if (!m_UpdatePaused) return;
    m_UpdatePaused = false;
    // One not yet awake joins at its Awake, as every component does; a destroyed one never again.
    if (!m_Awake || IsDestroyed() || !m_NeedsUpdate || !m_GameObject || !m_GameObject->GetScene()) return;
    m_GameObject->GetScene()->JoinHook(this, UPDATE_HOOK);
}

void Component::SetEnabled(bool _Enabled) {
    if (m_Enabled == _Enabled) return;
    // Recorded even when the checks below return early: on an inactive object only the flag
    // changes and no hook runs here.
    m_Enabled = _Enabled;
    if (!m_GameObject || IsDestroyed() || !m_GameObject->activeInHierarchy() || !m_Awake) return;
    Scene* scene = m_GameObject->GetScene();
    if (!scene || !scene->Plays()) return;
    if (_Enabled && !m_EnabledCalled) {
        RunEnable();
        // Once m_Started is set, enabling again queues no second Start.
        if (!m_Started) scene->QueueStart(this);
    } else if (!_Enabled && m_EnabledCalled) {
        RunDisable();
    }
}

void Component::RunEnable() {
    // Set before the hook runs, so an OnEnable that disables its own component gets its OnDisable.
    m_EnabledCalled = true;
    // Still enlisted when OnDisable enables the component again: this nested call then skips
    // Enlist, and RunDisable, finding m_EnabledCalled true, skips Delist, so the scene's lists
    // hold it once.
    if (!m_Enlisted) {
        m_Enlisted = true;
        Enlist(*m_GameObject->GetScene());
    }
    Invoke(&Component::OnEnable, "OnEnable");
}

void Component::RunDisable() {
    m_EnabledCalled = false;
    Invoke(&Component::OnDisable, "OnDisable");
    // Unless its OnDisable enabled it again.
    if (!m_EnabledCalled && m_Enlisted) {
        m_Enlisted = false;
        Delist(*m_GameObject->GetScene());
    }
}

TaskHandle Component::StartTask(TimedTask _Task) {
    if (!_Task.IsValid()) return {};
    Scene* scene = m_GameObject ? m_GameObject->GetScene() : nullptr;
    // A task cannot start on an inactive or destroyed owner: deactivation would have stopped it.
    if (!scene || !scene->Plays() || IsDestroyed() || !m_GameObject->activeInHierarchy()) {
        Log::Warning("Task not started: its owner \"" + (m_GameObject ? m_GameObject->GetName() : GetName()) +
                     "\" is inactive or destroyed");
        return {};
    }
    return scene->Tasks().Start(this, std::move(_Task));
}

void Component::StopTask(TaskHandle _Handle) {
    if (Scene* scene = m_GameObject ? m_GameObject->GetScene() : nullptr) scene->Tasks().Stop(_Handle);
}

void Component::StopAllTasks() {
    if (m_TaskCount == 0) return;
    if (Scene* scene = m_GameObject ? m_GameObject->GetScene() : nullptr) scene->Tasks().StopOwnedBy(this);
}

void Component::Invoke(void (Component::*_Hook)(), const char* _HookName) {
    try {
        (this->*_Hook)();
    } catch (...) {
        ReportHookFailure(_HookName, std::current_exception());
    }
}

void Component::ReportHookFailure(const char* _HookName, std::exception_ptr _Error) {
    try {
        // An exception_ptr cannot be read directly; rethrowing it lets the handlers pick out the
        // kinds that carry a message.
        std::rethrow_exception(_Error);
    } catch (const std::exception& e) {
        Log::Error(std::string(_HookName) + " of \"" + GetName() + "\" stopped: " + e.what());
    } catch (...) {
        Log::Error(std::string(_HookName) + " of \"" + GetName() + "\" stopped on an unknown exception");
    }
}

void Component::MarkDestroyed() {
    if (IsDestroyed()) return;
    // Tasks are stopped while the component does not yet count as destroyed; the check above makes
    // a repeated call do nothing.
    StopAllTasks();
    Object::MarkDestroyed();
}
