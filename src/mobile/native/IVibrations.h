#pragma once

namespace Kestrune::MobileToolkit::Native {

class IVibrations {
public:
    virtual ~IVibrations() = default;

    virtual bool HasVibration() = 0;
    /// Does nothing on a device without a vibrator.
    virtual void VibrateShort() = 0;
};

}  // namespace Kestrune::MobileToolkit::Native
