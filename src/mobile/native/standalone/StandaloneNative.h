#pragma once

#include "mobile/native/NativePlatform.h"

namespace Kestrune::MobileToolkit::Native::Standalone {

/// The native features for a program without the plugin: a dialog answers its first button at once, and the rest do
/// nothing. There is no place for a shared image, so asking for one raises `NotImplementedError`.
class StandaloneNative : public NativePlatform {
    void OnCreate() override;
};

}  // namespace Kestrune::MobileToolkit::Native::Standalone
