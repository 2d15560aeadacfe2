#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/data/SerializableDictionaryV1.h"

namespace Kestrune::MobileToolkit::Ads {

/// The ad network's ids for one place in the game where ads are shown.
struct Placement {
    static void Describe(Engine::Fields<Placement>& fields) {
        fields.Add("InternationalPlacementID", &Placement::InternationalPlacementID);
        fields.Add("ChinesePlacementID", &Placement::ChinesePlacementID);
    }

    friend bool operator==(const Placement&, const Placement&) = default;

    std::string InternationalPlacementID;
    std::string ChinesePlacementID;
};

using SerializableDictionaries::V1::StringStringDictionary;

/// By placement name.
using PlacementDictionary = SerializableDictionaries::V1::SerializableDictionary<std::string, Placement>;

}  // namespace Kestrune::MobileToolkit::Ads
