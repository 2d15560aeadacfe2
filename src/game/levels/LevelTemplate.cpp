/*
 * Builds the JSON of a level scene from a plan and hands it to the template loader. The result
 * names "game/Level" as its base and overrides the arena's measures, the objects in the well and
 * the panel's batches. Each offered piece goes in twice: as a hint where the solution has it, and
 * in a holder as the panel shows it.
 */
#include "game/levels/LevelTemplate.h"

#include <fmt/format.h>

#include "engine/core/Enums.h"
#include "engine/core/Json.h"
#include "game/levels/LevelFile.h"

namespace tarnwick::ZUB::Levels {

using Engine::Json;

namespace {

Json Placed(const char* templateName, Engine::Vec2 position) {
    return {{"template", templateName}, {"position", {position.x, position.y}}};
}

// The caller picks the rotation: that of the solution for pieces and hints in the well, the start
// rotation for holders.
Json ShapeFields(const PlannedPiece& piece, Data::PieceRotation rotation) {
    return {{"m_PieceData", fmt::format("{}/{}", SHAPE_FOLDER, piece.shape->Name())},
            {"m_Rotation", Engine::EnumName(rotation)}};
}

Json ObjectsInWell(const LevelPlan& plan) {
    Json objects = Json::array();
    const auto addPieces = [&](const char* templateName, const std::vector<PlannedPiece>& pieces) {
        for (const PlannedPiece& piece : pieces) {
            objects.push_back(Placed(templateName, plan.CenterOf(piece)));
            // Goes to the object just pushed, so it has to follow the push directly.
            objects.back()["components"]["InGamePiece"] = ShapeFields(piece, piece.rotation);
        }
    };
    for (const Engine::Vec2i& cell : plan.obstacles)
        objects.push_back(Placed("game/Obstacle", plan.CenterOf(cell, {1, 1})));
    addPieces("game/Piece", plan.placed);
    addPieces("game/Hint", plan.Offered());
    return objects;
}

Json Batches(const LevelPlan& plan) {
    Json batches = Json::array();
    for (const auto& pieces : plan.batches) {
        // The size before this batch is added, plus one, so the names count from "Batch 1".
        Json batch = {{"name", fmt::format("Batch {}", batches.size() + 1)}};
        for (const PlannedPiece& piece : pieces) {
            Json holder = {{"template", "game/Holder"}};
            holder["components"]["UIPieceHolder"] = ShapeFields(piece, piece.startRotation);
            batch["children"].push_back(std::move(holder));
        }
        batches.push_back(std::move(batch));
    }
    return batches;
}

}  // namespace

std::unique_ptr<Engine::Template> MakeLevelTemplate(const LevelPlan& plan, std::string_view fileName) {
    Json level = {{"name", "Level"}, {"template", "game/Level"}};
    // A reference into `level`, so what is set through it below ends up in the JSON that is
    // loaded.
    Json& overrides = level["overrides"];
    overrides["Arena"]["components"]["Arena"] = {
        {"m_Width", plan.size.x}, {"m_Height", plan.walls.value_or(plan.size.y)}, {"m_DottedLineHeight", plan.size.y}};
    overrides["Pieces"]["children"] = ObjectsInWell(plan);
    overrides["Panel"]["children"] = Batches(plan);
    // Written only when the plan sets it, since an override would replace the panel's own spacing.
    if (plan.spacing) overrides["Panel"]["components"]["PiecePanel"]["m_SpaceBetweenHolders"] = *plan.spacing;
    return Engine::Template::FromJson(level, fileName);
}

}  // namespace tarnwick::ZUB::Levels
