#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "mobile/core/IInstantiablePlatform.h"

namespace Kestrune::Facebook {

/// Starts the social network's app-events service, and gives it the stored consent.
class FacebookManager : public Engine::Component, public MobileToolkit::Common::IInstantiablePlatform {
public:
    /// The service takes events from now on.
    static inline Engine::Event<> OnInit;

    /// Switches the advertiser id and the automatic events on or off.
    static void ApplyConsent(bool consent);

    Engine::Routine Instantiate(Engine::Ref<Engine::SceneObject>) override { co_return; }
    std::string GetName() const override { return "Facebook"; }

private:
    void OnStart() override;
    static void InitCallback();
};

}  // namespace Kestrune::Facebook
