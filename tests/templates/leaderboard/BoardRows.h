#pragma once

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "templates/leaderboard/TileDisplayer.h"

namespace Testing {

/// The leaderboard's rows, from the top of the screen down.
inline auto BoardRows() {
    auto rows = Engine::Scene::FindComponents<Kestrune::Leaderboard::TileDisplayer>();
    std::ranges::sort(rows, std::greater(), [](auto row) { return row->GetTransform().LocalPosition().y; });
    std::erase_if(rows, [](auto row) { return !row->IsActive(); });
    return rows;
}

/// Each row lies one row's height below the last, with the next rank and no better a score.
inline void ExpectBoardInOrder() {
    const auto rows = BoardRows();
    ASSERT_GT(rows.size(), 6u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->RankPosition());
        EXPECT_EQ(rows[i]->RankPosition(), rows[i - 1]->RankPosition() + 1);
        EXPECT_LE(rows[i]->Score(), rows[i - 1]->Score());
        EXPECT_NEAR(rows[i - 1]->GetTransform().LocalPosition().y - rows[i]->GetTransform().LocalPosition().y, 112.f,
                    0.5f);
    }
}

}  // namespace Testing
