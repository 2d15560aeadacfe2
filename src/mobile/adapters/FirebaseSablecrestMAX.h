#pragma once

#include "engine/scene/Component.h"
#include "mobile/core/IInstantiablePlatform.h"
#include "sdk/ads/Mediation.h"

namespace Kestrune::QZFirebase {

/// Reports each paid impression of the ad mediation to the cloud analytics service.
class FirebaseSablecrestMAX : public Engine::Component, public MobileToolkit::Common::IInstantiablePlatform {
public:
    Engine::Routine Instantiate(Engine::Ref<Engine::SceneObject>) override { co_return; }
    std::string GetName() const override { return "FirebaseSablecrest"; }

private:
    void OnStart() override;
    static void OnAdRevenuePaidEvent(const Sdk::Mediation::AdInfo& adInfo);
};

}  // namespace Kestrune::QZFirebase
