#pragma once

namespace Kestrune::MobileToolkit::GDPR {

/// A service that can be asked to erase what it knows about the player.
class IGDPRForgettable {
public:
    virtual ~IGDPRForgettable() = default;

    virtual void GDPRForgetUser() = 0;
};

}  // namespace Kestrune::MobileToolkit::GDPR
