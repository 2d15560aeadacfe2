/*
 * Makes the `Sdk` components, their bindable methods, two frame systems and two plugin definitions
 * known to the engine's registry.
 */
#include "sdk/Register.h"

#include "engine/app/Registry.h"
#include "sdk/PhraseText.h"
#include "sdk/ads/AdCard.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/RewardCountdown.h"
#include "sdk/analytics/Adjust.h"
#include "sdk/analytics/Facebook.h"
#include "sdk/analytics/GameAnalyticsHost.h"
#include "sdk/analytics/GameAnalyticsSpecialEvents.h"
#include "sdk/java/MirrelboxPlugin.h"
#include "sdk/java/NativeDialog.h"
#include "sdk/java/NativePlugin.h"

namespace Sdk {

void Register(Engine::Registry& registry) {
    registry.AddComponent<PhraseText>();
    registry.AddComponent<AdCard>();
    // Ad card templates bind to these names, so renaming one here breaks the buttons that use it.
    registry.AddMethod("Click", &AdCard::Click);
    registry.AddMethod("Close", &AdCard::Close);
    registry.AddComponent<RewardCountdown>();
    registry.AddComponent<NativeDialog>();
    registry.AddMethod("Answer", &NativeDialog::Answer);
    registry.AddComponent<GameAnalyticsHost>();
    registry.AddComponent<GameAnalyticsSpecialEvents>();
    // The type itself is just called `Host`, so the name is given explicitly.
    registry.AddComponent<Adjust::Host>("AdjustHost");
    registry.AddComponent<Facebook::CodelessEvents>();

    // This system alone empties the mediation queue; without it no load would finish and no ad
    // event would be raised.
    registry.AddSystem(Engine::Phase::Input, Mediation::DeliverReports);
    registry.AddSystem(Engine::Phase::Input, Facebook::FinishInit);

    registry.Add(NativePlugin::Definition());
    registry.Add(MirrelboxPlugin::Definition());
}

}  // namespace Sdk
