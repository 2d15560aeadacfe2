#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}

namespace Kestrune::Templates::Core {

/// A screen, on an object with a canvas. It starts hidden: the canvas is off, while its components live.
///
/// Showing and hiding are sequences around the routines `_Show` and `_Hide`, which a screen overrides with its
/// animation. While one runs, input is locked under the object's name and further requests are dropped. With
/// "m_BroadcastMessages", the screen's components get "OnShow" before `_Show` and "OnHide" after `_Hide`.
class BaseCanvas : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseCanvas>& fields);

    ~BaseCanvas() override { m_Sequence.Stop(); }

    /// Activates the object and hides the screen, the first time only.
    void Initialize();
    void Show();
    void Hide();
    /// From the start of showing to the end of hiding.
    bool Shown() const;

protected:
    BaseCanvas() = default;

    /// An override calls this one.
    void OnCreate() override { Initialize(); }

    virtual Engine::Routine _Show() { co_return; }
    virtual Engine::Routine _Hide() { co_return; }

private:
    Engine::Canvas& GetCanvas() const;
    Engine::Routine Co_Sequence(bool show);
    void Switch(bool on);

    bool m_LockInputsDuringSequence = true;
    bool m_BroadcastMessages = false;

    mutable Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::RoutineHandle m_Sequence;
    bool m_SequenceInProgress = false;
    bool m_Initialized = false;
};

}  // namespace Kestrune::Templates::Core
