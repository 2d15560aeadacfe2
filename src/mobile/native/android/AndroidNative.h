#pragma once

#include "engine/platform/JavaClass.h"
#include "mobile/native/NativePlatform.h"

namespace Kestrune::MobileToolkit::Native::Android {

/// The native features through the Java plugin, which sends its answers to this component's object by name.
class AndroidNative : public NativePlatform {
public:
    static constexpr const char* PLUGIN_PACKAGE = "com.fennlight.yoq.androidnative.YOQ_AndroidNative";

private:
    void OnCreate() override;

    template <class Feature>
    Engine::Ref<Feature> AddFeature();

    Engine::JavaClass m_Class;
    Engine::JavaObject m_NativeInstance;
};

}  // namespace Kestrune::MobileToolkit::Native::Android
