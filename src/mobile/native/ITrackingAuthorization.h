#pragma once

#include <functional>

namespace Kestrune::MobileToolkit::Native {

enum class TrackingAuthorizationStatus { Authorized, Denied, ShouldBeAsked };

/// The system's own permission to track. As it stands it is for systems that have none: always authorized, and a
/// request is never answered.
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;

    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> /*callback*/) {}
    virtual TrackingAuthorizationStatus GetTrackingAuthorizationStatus() {
        return TrackingAuthorizationStatus::Authorized;
    }
};

}  // namespace Kestrune::MobileToolkit::Native
