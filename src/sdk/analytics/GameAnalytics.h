#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

/// Stands in for the game-analytics service. Its remote configuration is remote-config.json in the data folder:
///
///     {"values": {"difficulty": "0.5"}, "abTest": {"id": "tutorial", "variant": "short"}}
///
/// Without that file no configuration arrives; a damaged one gives a warning and counts as none.
namespace Sdk::GameAnalytics {

enum class AdAction { Show, Clicked };
enum class AdKind { Undefined, Banner, Interstitial, RewardedVideo };
enum class ProgressionStatus { Start, Complete, Fail };

void Initialize();
bool IsInitialized();
/// While it is off, every event is dropped. On until it is set.
void SetEnabledEventSubmission(bool enabled);
/// From now on each paid impression of the ad mediation is an event too.
void SubscribeMediationImpressions();

void NewDesignEvent(const std::string& name, std::optional<float> value = {});
void NewAdEvent(AdAction action, AdKind kind, const std::string& sdkName, const std::string& placement);
/// `names` are one to three, the widest first.
void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                         std::optional<int> score = {});

/// For `GameAnalyticsHost`: reads the file and raises `OnRemoteConfigsUpdated`.
void FetchRemoteConfigs();
extern Engine::Event<> OnRemoteConfigsUpdated;
std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key);
/// Empty outside a test.
const std::string& GetABTestingId();
const std::string& GetABTestingVariantId();

}  // namespace Sdk::GameAnalytics
