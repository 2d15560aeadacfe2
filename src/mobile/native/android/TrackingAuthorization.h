/*
 * Keeps the interface's default answers, and without a `FeatureName` fetches no Java object.
 */
#pragma once

#include "mobile/native/ITrackingAuthorization.h"
#include "mobile/native/android/ANFeature.h"

namespace Kestrune::MobileToolkit::Native::Android {

class TrackingAuthorization : public ANFeature, public ITrackingAuthorization {};

}  // namespace Kestrune::MobileToolkit::Native::Android
