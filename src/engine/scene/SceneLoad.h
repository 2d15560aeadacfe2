#pragma once

#include <memory>

namespace Engine {

/// A scene that is loading in the background. Copies share one load; a default one stands for none and is done.
class SceneLoad {
public:
    /// The progress of a scene that is built and only waits for its activation.
    static constexpr float READY = 0.9f;

    struct State {
        float progress = 0.f;
        bool allowActivation = true;
        bool done = false;
    };

    SceneLoad() : m_State(std::make_shared<State>(State{1.f, true, true})) {}
    explicit SceneLoad(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    /// 0 to `READY` while building, 1 once done.
    float Progress() const { return m_State->progress; }
    bool IsDone() const { return m_State->done; }
    /// While false, the load stops at `READY`.
    void SetAllowActivation(bool allow) { m_State->allowActivation = allow; }

private:
    std::shared_ptr<State> m_State;
};

}  // namespace Engine
