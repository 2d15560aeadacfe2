/*
 * Supplies the scene's own managers and screens, and the fixture that opens it. The fixture
 * registers the toolkit modules and then these classes, which lets the scene file name them. Once
 * loaded, the data manager reads the record, the game manager enters the menu, and the interface
 * manager answers each state by showing its screen and hiding the others. Tests then reach the
 * managers through the fixture's accessors, which need the scene to be open.
 */
#pragma once

#include "controls/Register.h"
#include "controls/hub/ControlManager.h"
#include "mobile/MobileTest.h"
#include "templates/Register.h"
#include "templates/core/Save.h"
#include "templates/core/runner/BaseDataManager_Runner.h"
#include "templates/core/runner/BaseGameManager_Runner.h"
#include "templates/core/runner/BaseInterfaceManager_Runner.h"
#include "widgets/Register.h"

/// The classes of the scene fixtures/Runner.
namespace Testing::RunnerScene {

using namespace Kestrune::Templates;
using Core::State;

// Adds one field to the base record, so tests can tell that a game's own data is stored and read
// along with the inherited fields.
struct RunnerData : Runner::BaseData_Runner {
    static void Describe(Engine::Fields<RunnerData>& fields) {
        fields.Inherit<BaseData_Runner>();
        fields.Add("Metres", &RunnerData::Metres);
    }
    // The cast holds because RunnerDataManager loads the record as a RunnerData. Call it only
    // after that has happened.
    static RunnerData& Instance() { return InstanceAs<RunnerData>(); }

    int Metres = 0;
};

class RunnerDataManager : public Runner::BaseDataManager_Runner {
    void LoadData() override { Core::Save::Load<RunnerData>(); }
};

class RunnerGame : public Runner::BaseGameManager_Runner {
    void OnStart() override { InMenu(); }
};

class RunnerInterface : public Runner::BaseInterfaceManager_Runner {
    void Load(State state) override {
        // A state without a screen of its own here, such as INGAME, hides all five. Hide is also
        // called on screens that are already hidden, so it must do nothing to those.
        const auto showIn = [state](State own, auto screen) { state == own ? screen->Show() : screen->Hide(); };
        showIn(State::MENU, m_CNV_MENU);
        showIn(State::END_LEVEL, m_CNV_ENDLEVEL);
        showIn(State::BOSS_FIGHT, m_CNV_BOSSFIGHT);
        showIn(State::WIN, m_CNV_WIN);
        showIn(State::LOSE, m_CNV_LOSE);
    }
};

/// Its animations only take time, and it notes what happens to it.
class TimedScreen : public Core::BaseCanvas {
public:
    static void Describe(Engine::Fields<TimedScreen>& fields) {
        fields.Inherit<BaseCanvas>();
        fields.Add("m_Seconds", &TimedScreen::m_Seconds);
    }

    // Nothing in C++ calls this or OnHide. They are registered by name below, for the scene's
    // events to call.
    void OnShow() { Note("OnShow"); }
    void OnHide() { Note("OnHide"); }

    std::vector<std::string> notes;
    bool fails = false;

private:
    Engine::Routine _Show() override { return Co_Animate("_Show"); }
    Engine::Routine _Hide() override { return Co_Animate("_Hide"); }
    // Records the shown flag as it is at the moment of the call, which lets tests check when it
    // flips relative to the animation.
    void Note(const std::string& what) { notes.push_back(what + (Shown() ? " on" : " off")); }

    // The name is taken by value because the coroutine outlives the call that made it; a reference
    // to the temporary string would dangle after the wait.
    Engine::Routine Co_Animate(std::string name) {
        if (m_Seconds > 0.f) co_await Engine::Seconds(m_Seconds);
        // Throws after the wait and before the note, so a failing animation takes its full time
        // and leaves no note.
        if (fails) throw Engine::ArgumentError("The animation failed");
        Note(name);
    }

    float m_Seconds = 0.f;
};

class RunnerTest : public MobileTest {
protected:
    RunnerTest()
        : MobileTest({Kestrune::Widgets::Register, Kestrune::Controls::Register, Kestrune::Templates::Register,
                      RegisterScene}) {}

    void Open() {
        Engine::Scene::Load("fixtures/Runner");
        // Lets two frames pass, so that tests begin with the managers started and the menu
        // entered. Calling Open again replaces the scene.
        Step(2);
    }

    void OpenWithServices() {
        // Consent and services come before the scene, whose classes may ask for ads or log events
        // as soon as they start.
        AnswerConsent();
        StartServices();
        Open();
    }

    static Runner::BaseGameManager_Runner& Game() { return *Runner::BaseGameManager_Runner::Instance(); }
    static Runner::BaseDataManager_Runner& Data() { return *Runner::BaseDataManager_Runner::Instance(); }
    static TimedScreen& Screen(std::string_view name) { return Get<TimedScreen>(name); }
    static bool InputIsLocked() { return Kestrune::Controls::ControlManager::Instance().Locked(); }

private:
    static void RegisterScene(Engine::Registry& registry) {
        registry.AddComponent<RunnerDataManager>();
        registry.AddComponent<RunnerGame>();
        registry.AddComponent<RunnerInterface>();
        registry.AddComponent<TimedScreen>();
        registry.AddMethod("OnShow", &TimedScreen::OnShow);
        registry.AddMethod("OnHide", &TimedScreen::OnHide);
    }
};

}  // namespace Testing::RunnerScene
