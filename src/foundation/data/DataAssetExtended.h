#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "foundation/data/LoadOnDemand.h"

namespace Kestrune::DataAssetSuite {

/// Base of a data asset whose heavy references are loaded only when asked for. The derived class must be registered.
///
///     fields.Inherit<DataAssetExtended>();
///     fields.Add("Portrait", &Hero::Portrait);   // left out of the file
///     fields.Add("m_PortraitInfo", &Hero::m_PortraitInfo).Mark(LoadOnDemand("Portrait"));
class DataAssetExtended : public Engine::Asset {
public:
    static void Describe(Engine::Fields<DataAssetExtended>& fields);

    /// "Assets/Art/Resources/Skins/Red.png" gives "Skins/Red"; a path without "Resources/" stays as it is.
    /// Raises `OutOfRangeError` for one under "Resources/" without an extension.
    static std::string AssetToResourcePath(std::string_view path);

    /// Fills the field of that name, or every one that a mark names: now, or with `async` in a later frame. A missing
    /// asset leaves the field false.
    void Load(std::optional<std::string_view> fieldName = {}, bool async = false);
    /// Empties the same fields, and drops their background loads.
    void Unload(std::optional<std::string_view> fieldName = {});

    std::string FileName;  ///< The asset's own name, unless its file gives another.

private:
    using Visitor = Engine::FunctionRef<void(const LoadOnDemandInfo& info, const Engine::Field& target)>;

    void ForEachMarked(std::optional<std::string_view> fieldName, Visitor visit);
    void Assign(const Engine::Field& target, Engine::Ref<Engine::Asset> asset);
    void DefaultFileName();

    /// By field name. Each owns its background load, which ends with it.
    std::map<std::string, Engine::Referable> m_PendingLoads;
};

}  // namespace Kestrune::DataAssetSuite
