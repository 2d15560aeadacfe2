#pragma once

namespace Kestrune::MobileToolkit {

/// A component that the loading bar waits for.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// 0 to 1.
    virtual float GetLoadingProgress() const = 0;
};

}  // namespace Kestrune::MobileToolkit
