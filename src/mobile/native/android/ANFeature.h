#pragma once

#include "engine/platform/JavaObject.h"
#include "engine/scene/Component.h"

namespace Kestrune::MobileToolkit::Native::Android {

/// A feature that speaks to one object of the Java plugin. Errors of the plugin reach the caller.
class ANFeature : public Engine::Component {
public:
    /// Fetches the feature's object from the plugin's instance.
    virtual void Initialize(const Engine::JavaObject& coreInstance) {
        if (FeatureName()) m_JavaObject = coreInstance.Call<Engine::JavaObject>(FeatureName());
    }

protected:
    /// The plugin's name for the feature; null for one that it does not have.
    virtual const char* FeatureName() const { return nullptr; }

    Engine::JavaObject m_JavaObject;
};

}  // namespace Kestrune::MobileToolkit::Native::Android
