#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneLoad.h"
#include "foundation/core/SingletonBehaviour.h"
#include "mobile/core/IInstantiablePlatform.h"
#include "mobile/core/ILoadable.h"
#include "mobile/core/ProjectType.h"

namespace Kestrune::MobileToolkit {

namespace GDPR {
class ContextScreenManager;
}

/// The root of the mobile services. One sits in the first scene and survives scene loads, together with the features
/// and adapters that it creates as its children; a second one destroys its own object.
///
/// Start-up has two halves. Pre-initialization: the native bridge, the internet checker, the ad platform's pre-start,
/// consent and the first connection test. Initialization: the next scene starts loading, then come the service
/// adapters, ads, remote settings and analytics, and the loading bar lets the scene in. With `SceneToLoad` 0 there is
/// no scene and no bar, and the second half starts as soon as the player has answered (at once on a later launch),
/// without waiting for the first; with a negative one the second never starts. Either way nothing but the ad
/// platform's pre-start reaches a service before the player has answered.
class MobileToolkitManager : public Core::Singletons::SingletonBehaviour<MobileToolkitManager> {
public:
    using PlatformType = Common::IInstantiablePlatform::PlatformType;

    static void Describe(Engine::Fields<MobileToolkitManager>& fields);

    /// Has start-up create a `T`, after the adapters of earlier kinds and those added before. Call it from a module's
    /// `Register`.
    template <class T>
    static void AddInstantiablePlatform(PlatformType platformType) {
        s_InstantiablePlatforms[platformType].push_back(&Co_CreatePlatform<T>);
    }

    /// Starts up. Runs at creation unless "m_AutoInitialize" is off; a second call starts nothing twice.
    void Initialize();

    /// A new child object of that name, with a `T`.
    template <class T>
    Engine::Ref<Engine::SceneObject> AddFeature(std::string featureName) {
        const auto object = Engine::SceneObject::Create(std::move(featureName), GetTransform());
        object->AddComponent<T>();
        return object;
    }

    /// A place in the "scenes" list of assets/project.json.
    int SceneToLoad() const { return m_SceneToLoad; }
    void SetSceneToLoad(int buildIndex) { m_SceneToLoad = buildIndex; }
    ProjectType GetProjectType() const { return m_ProjectType; }
    void SetProjectType(ProjectType type) { m_ProjectType = type; }
    bool ReadyToInitialize() const { return m_PreInitialized; }
    /// The services have started; the next scene may still be loading.
    bool Initialized() const { return m_Initialized; }
    /// From 0 to 1 or a little more.
    float LoadingProgress() const { return m_LoadingProgress; }

    void HasRecoveredConsentParameters() { m_HasRecoveredConsentParameters = true; }

private:
    using PlatformCreator = Engine::Routine (*)(Engine::Ref<Engine::SceneObject>);

    template <class T>
    static Engine::Routine Co_CreatePlatform(Engine::Ref<Engine::SceneObject> object) {
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            const Engine::Ref<T> platform = object->AddComponent<T>();
            object->SetName(platform->GetName());
            co_await platform->Instantiate(object);
        } else {
            T platform;
            object->SetName(platform.GetName());
            co_await platform.Instantiate(object);
        }
    }

    void OnCreate() override;

    Engine::Routine Co_PreInitialize();
    Engine::Routine Co_AskConsent();
    Engine::Routine Co_Initialize();
    Engine::Routine Co_FillLoadingBar();
    Engine::Routine Co_ActivateScene();
    void StartInitialization();
    static void StartInitializationOnAnswer();
    float LoadablesProgress() const;

    static inline std::map<PlatformType, std::vector<PlatformCreator>> s_InstantiablePlatforms;

    bool m_AutoInitialize = true;
    bool m_ShouldAskGDPR = false;  ///< Stored only.
    bool m_EnableInternetChecks = true;
    int m_SceneToLoad = 0;
    std::vector<Engine::Ref<ILoadable>> m_Loadables;
    float m_MinSceneLoadingTime = 3.f;  ///< Seconds that the bar takes at least.
    ProjectType m_ProjectType = ProjectType::Production;
    Engine::Ref<GDPR::ContextScreenManager> m_ContextManager;

    Engine::RoutineHandle m_PreInitialization;
    Engine::RoutineHandle m_Initialization;
    bool m_PreInitialized = false;
    bool m_Initialized = false;
    Engine::SceneLoad m_SceneLoadingOperation;
    float m_LoadingProgress = 0.f;
    bool m_HasRecoveredConsentParameters = false;
};

}  // namespace Kestrune::MobileToolkit
