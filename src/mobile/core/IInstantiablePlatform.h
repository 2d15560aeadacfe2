#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Kestrune::MobileToolkit::Common {

/// A service adapter, which start-up creates under the toolkit's manager. It is a component or a plain class; a plain
/// one lives only until its `Instantiate` has finished.
class IInstantiablePlatform {
public:
    /// In order of creation.
    enum class PlatformType { Analytics, Attribution, ExtraAds, Notification, Other };

    virtual ~IInstantiablePlatform() = default;

    /// Start-up waits for it before it creates the next adapter.
    virtual Engine::Routine Instantiate(Engine::Ref<Engine::SceneObject> platformObject) = 0;
    /// The name of the adapter's object.
    virtual std::string GetName() const = 0;
};

}  // namespace Kestrune::MobileToolkit::Common
