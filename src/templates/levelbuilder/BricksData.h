#pragma once

#include "engine/assets/Asset.h"
#include "foundation/core/EnumAttribute.h"
#include "foundation/data/SerializableDictionaryV2.h"
#include "templates/levelbuilder/LevelBrick.h"

namespace Kestrune::LevelBuilder {

/// The catalogue of brick templates, by type. Seeds pick by place in these lists, so any change to a list changes the
/// levels that use its type.
///
///     {"type": "BricksData", "m_LevelBrickTypeLevelBricks": {"3": ["@bricks/Coins", "@bricks/Fence"]}}
class BricksData final : public Engine::Asset {
public:
    using Catalogue = SerializableDictionaries::V2::SerializableDictionary<int, LevelBrickList>;

    /// Marks the registered enum that names the brick types: `registry.Add(LevelBrickEnumAttribute::On<MyBricks>())`.
    struct LevelBrickEnumAttribute : Core::EnumAttribute<LevelBrickEnumAttribute> {
        static constexpr const char* DEMO_MODULE = "Kestrune.LevelBuilder.Demo";
    };

    static void Describe(Engine::Fields<BricksData>& fields);

    const Catalogue& LevelBrickTypeLevelBricks() const { return m_LevelBrickTypeLevelBricks; }

    /// Each under its own type.
    void ImportLevelBricks(const LevelBrickList& bricks);
    /// Does nothing when that type lists the brick already.
    void AddLevelBrickByLevelBrickTypeIndex(Engine::Ref<LevelBrick> brick, int index);
    bool IsLevelBrickAlreadyImported(Engine::Ref<LevelBrick> brick) const;
    /// Drops the bricks that are gone or excluded, files the others under their own type, and drops the empty types.
    void CleanLevelBricks();

private:
    Catalogue m_LevelBrickTypeLevelBricks;
};

}  // namespace Kestrune::LevelBuilder
