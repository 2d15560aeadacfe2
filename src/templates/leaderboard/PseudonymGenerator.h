#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "foundation/core/SingletonBehaviour.h"
#include "foundation/data/CSVFile.h"

namespace Kestrune::Leaderboard {

/// The rivals' names: the first column of a table with a header row. No name may stand in it twice.
class PseudonymGenerator final : public Core::Singletons::SingletonBehaviour<PseudonymGenerator> {
public:
    static constexpr int CSV_INDEX_Y = 0;

    static void Describe(Engine::Fields<PseudonymGenerator>& fields);

    /// Counted from 0, in the table's order, and round again. Empty when the table has no names.
    std::string GetPseudonym(int id) const;

private:
    void OnCreate() override;
    int NameCount() const { return m_ParsedCSV ? m_ParsedCSV->LineCount() : 0; }

    Engine::Ref<Engine::TextAsset> m_PseudonymCSV;
    std::optional<CSV::CSVFileWithLineAndColumnHeaders> m_ParsedCSV;
};

}  // namespace Kestrune::Leaderboard
