#pragma once

#include <string_view>
#include <vector>

#include "foundation/data/DataAssetExtended.h"

namespace Kestrune::DataAssetSuite {

/// A data asset that lists others. Register it under a name: `registry.AddAsset<DataAssetList<Hero>>("HeroList")`.
template <class T>
class DataAssetList : public Engine::Asset {
public:
    static void Describe(Engine::Fields<DataAssetList>& fields) {
        fields.Add("m_ObjectList", &DataAssetList::m_ObjectList);
    }

    const std::vector<Engine::Ref<T>>& ObjectList() const { return m_ObjectList; }

    /// The first with that `FileName`; false when there is none.
    Engine::Ref<T> GetObjectByName(std::string_view name) const {
        for (const Engine::Ref<T> object : m_ObjectList) {
            if (object && object->FileName == name) return object;
        }
        return {};
    }

protected:
    std::vector<Engine::Ref<T>> m_ObjectList;
};

}  // namespace Kestrune::DataAssetSuite
