#pragma once

namespace Kestrune::Cheats {

/// Shows and hides one kind of visual.
class ICheatHider {
public:
    virtual void Toggle(bool enable) = 0;

protected:
    ~ICheatHider() = default;
};

}  // namespace Kestrune::Cheats
