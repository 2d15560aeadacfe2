#pragma once

#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace Kestrune::DataAssetSuite {

/// Marks a `LoadOnDemandInfo` field of a `DataAssetExtended`, and names the field that it fills.
class LoadOnDemand {
public:
    explicit LoadOnDemand(std::string fieldName) : m_FieldName(std::move(fieldName)) {}

    const std::string& FieldName() const { return m_FieldName; }

private:
    std::string m_FieldName;
};

/// Where an asset is, without loading it. An empty path stands for none.
struct LoadOnDemandInfo {
    static void Describe(Engine::Fields<LoadOnDemandInfo>& fields) {
        fields.Add("EditorGUID", &LoadOnDemandInfo::EditorGUID);
        fields.Add("ResourcePath", &LoadOnDemandInfo::ResourcePath);
    }

    std::string EditorGUID;
    std::string ResourcePath;  ///< The asset's name.
};

}  // namespace Kestrune::DataAssetSuite
