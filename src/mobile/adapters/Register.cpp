/*
 * Ties the concrete adapters to the toolkit through two lists: types in the registry, which are
 * looked up later, and instantiable platforms kept by MobileToolkitManager.
 */
#include "mobile/adapters/Register.h"

#include "engine/app/Registry.h"
#include "mobile/adapters/AdjustManager.h"
#include "mobile/adapters/AppLovinMAXPlatform.h"
#include "mobile/adapters/EngineAnalytics.h"
#include "mobile/adapters/FacebookAnalytics.h"
#include "mobile/adapters/FacebookManager.h"
#include "mobile/adapters/FirebaseAnalytics.h"
#include "mobile/adapters/FirebaseSablecrestMAX.h"
#include "mobile/adapters/GameAnalyticsManager.h"
#include "mobile/ads/AdPlatformType.h"
#include "mobile/core/MobileToolkitManager.h"

namespace Kestrune::MobileToolkit {

void RegisterAdapters(Engine::Registry& registry) {
    using Analytics::AnalyticsPlatformType;
    using Kestrune::Analytics::GameAnalytics::GameAnalyticsManager;
    using Kind = MobileToolkitManager::PlatformType;

    // AdManager::GetPlatformType finds this entry by comparing its name with the class name in the
    // ad settings.
    registry.Add(Ads::AdPlatformType::Of<AppLovinMAX::AppLovinMAXPlatform>());

    // These are the backends that receive events.
    registry.Add(AnalyticsPlatformType::Of<Analytics::EngineAnalytics>());
    registry.Add(AnalyticsPlatformType::Of<GameAnalyticsManager>());
    registry.Add(AnalyticsPlatformType::Of<Facebook::FacebookAnalytics>());
    registry.Add(AnalyticsPlatformType::Of<QZFirebase::FirebaseAnalytics>());

    // These are the adapters that are instantiated. GameAnalyticsManager is in both lists, whereas
    // Facebook has a class for each role: its backend holds events until the manager listed here
    // has started the service.
    MobileToolkitManager::AddInstantiablePlatform<GameAnalyticsManager>(Kind::Analytics);
    MobileToolkitManager::AddInstantiablePlatform<Facebook::FacebookManager>(Kind::Analytics);
    MobileToolkitManager::AddInstantiablePlatform<QZAdjust::AdjustManager>(Kind::Attribution);
    MobileToolkitManager::AddInstantiablePlatform<QZFirebase::FirebaseSablecrestMAX>(Kind::Other);
}

}  // namespace Kestrune::MobileToolkit
