#include "game/authoring/Recipe.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Errors.h"
#include "game/authoring/Solutions.h"

namespace tarnwick::ZUB::Authoring {

using Engine::RandomGenerator;
using Levels::LevelPlan;
using Levels::PlannedPiece;
using Pieces = std::vector<PlannedPiece>;
using Shapes = std::vector<Engine::Ref<Data::PieceData>>;

namespace {

/// How often to try for a level with the shape that was drawn to be in it.
constexpr int ATTEMPTS_PER_SHAPE = 40;
/// Higher walls would reach the buttons at the top of the screen.
constexpr int MAX_WALLS = 4;
/// The room in the tray for a full batch of four or five; a piece four cells long needs the wider of the two.
constexpr float SPACING_FOR_FOUR = 4.1f;
constexpr float SPACING_FOR_FIVE = 3.4f;

template <class T>
void Shuffle(std::vector<T>& items, RandomGenerator& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.Range(0, i + 1))]);
    }
}

int CellCount(const PlannedPiece& piece) {
    return static_cast<int>(piece.Covers().Cells().size());
}

bool IsRectangle(const PlannedPiece& piece) {
    const Engine::Vec2i size = piece.Covers().Size();
    return CellCount(piece) == size.x * size.y;
}

/// Bars, squares and pairs of one shape fit almost anywhere, and would crowd out the pieces that make a puzzle.
bool IsVaried(const Pieces& pieces, int finalCount) {
    const PlannedPiece& newest = pieces.back();
    const auto isTwin = [&](const PlannedPiece& piece) {
        return piece.shape == newest.shape || piece.shape == newest.shape->MirrorPiece();
    };
    return std::ranges::count_if(pieces, isTwin) <= (CellCount(newest) < 5 && !IsRectangle(newest) ? 2 : 1) &&
           std::ranges::count_if(pieces, IsRectangle) <= (finalCount + 1) / 3;
}

/// Fills the pile level with the ceiling, with exactly `count` more pieces, in an order in which they can fall.
class Filler {
public:
    Filler(const Recipe& recipe, Shapes shapes, int ceiling, RandomGenerator& random)
        : m_Recipe(recipe), m_Shapes(std::move(shapes)), m_Ceiling(ceiling), m_Random(random) {}

    bool Fill(const Pile& pile, int count, Pieces& pieces) {
        const int free = pile.FreeCellsUnder(m_Ceiling);
        if (count == 0) return free == 0;
        if (free < count * m_Recipe.smallest || free > count * m_Recipe.largest || --m_StepsLeft < 0) return false;

        Shapes shapes = m_Shapes;
        Shuffle(shapes, m_Random);
        for (const auto& shape : shapes) {
            Pieces fits = pile.Fits({.shape = shape}, m_Ceiling);
            Shuffle(fits, m_Random);
            for (const PlannedPiece& fit : fits) {
                pieces.push_back(fit);
                const int finalCount = static_cast<int>(pieces.size()) + count - 1;
                if (IsVaried(pieces, finalCount) && Fill(pile.With(fit), count - 1, pieces)) return true;
                pieces.pop_back();
            }
        }
        return false;
    }

private:
    const Recipe& m_Recipe;
    Shapes m_Shapes;
    int m_Ceiling;
    RandomGenerator& m_Random;
    int m_StepsLeft = 300;  ///< A fresh start beats a long search from a bad beginning.
};

std::vector<Engine::Vec2i> ScatterObstacles(const Recipe& recipe, RandomGenerator& random) {
    std::vector<Engine::Vec2i> cells;
    while (std::ssize(cells) < recipe.obstacles) {
        Engine::Vec2i cell(random.Range(0, recipe.width), 0);
        while (std::ranges::count(cells, cell) > 0) ++cell.y;
        cells.push_back(cell);
    }
    return cells;
}

/// Offers the first `count` pieces that look different when turned at a wrong rotation, and the others at the right
/// one.
void ChooseStartRotations(LevelPlan& plan, int count, RandomGenerator& random) {
    for (Pieces& batch : plan.batches) {
        for (PlannedPiece& piece : batch) {
            std::vector<Data::PieceRotation> wrong;
            for (const auto rotation : Data::ALL_ROTATIONS) {
                if (Levels::Footprint(*piece.shape, rotation) != piece.Covers()) wrong.push_back(rotation);
            }
            Shuffle(wrong, random);
            piece.startRotation = !wrong.empty() && count-- > 0 ? wrong.front() : piece.rotation;
        }
    }
}

/// False when the pieces of a batch would touch in the tray.
bool FitToScreen(LevelPlan& plan) {
    if (plan.size.y > MAX_WALLS) plan.walls = MAX_WALLS;
    const std::size_t fullest = std::ranges::max(plan.batches, {}, &Pieces::size).size();
    if (fullest >= 4) plan.spacing = fullest == 4 ? SPACING_FOR_FOUR : SPACING_FOR_FIVE;
    return fullest < 5 || std::ranges::none_of(plan.Offered(), [](const PlannedPiece& piece) {
               return std::max(piece.Covers().Size().x, piece.Covers().Size().y) > 3;
           });
}

}  // namespace

void Recipe::Describe(Engine::Fields<Recipe>& fields) {
    fields.Add("width", &Recipe::width);
    fields.Add("rows", &Recipe::rows);
    fields.Add("pieces", &Recipe::pieces);
    fields.Add("obstacles", &Recipe::obstacles);
    fields.Add("placed", &Recipe::placed);
    fields.Add("smallest", &Recipe::smallest);
    fields.Add("largest", &Recipe::largest);
    fields.Add("turned", &Recipe::turned);
    fields.Add("ways", &Recipe::ways);
}

std::optional<LevelPlan> Recipe::Propose(const Shapes& shapes, RandomGenerator& random) const {
    if (width < 1 || rows.empty() || rows.size() != pieces.size() || std::ranges::min(pieces) < 1 || placed < 0) {
        throw Engine::ArgumentError("A recipe needs a width, and rows and pieces for each batch");
    }
    Shapes allowed = shapes;
    std::erase_if(allowed, [this](const auto& shape) {
        const int cells = CellCount({.shape = shape});
        return cells < smallest || cells > largest;
    });
    if (allowed.empty()) return std::nullopt;

    // Left to chance, the awkward shapes would hardly ever come up.
    Shuffle(allowed, random);
    for (int attempt = 0; attempt < ATTEMPTS_PER_SHAPE; ++attempt) {
        std::optional<LevelPlan> plan = Tile(allowed, random);
        if (!plan || std::ranges::count(plan->Offered(), allowed.front(), &PlannedPiece::shape) == 0) continue;
        ChooseStartRotations(*plan, turned.value_or(std::reduce(pieces.begin(), pieces.end())), random);
        if (FitToScreen(*plan) && (!ways || Solutions(*plan).Ways() <= *ways)) return plan;
    }
    return std::nullopt;
}

std::optional<LevelPlan> Recipe::Tile(const Shapes& allowed, RandomGenerator& random) const {
    LevelPlan plan{.size = {width, std::reduce(rows.begin(), rows.end())},
                   .obstacles = ScatterObstacles(*this, random)};
    Pile pile(plan);
    if (pile.Top() >= rows.front()) return std::nullopt;

    int ceiling = 0;
    char nextPlaced = 'A';
    char nextOffered = 'a';
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const int toPlace = index == 0 ? placed : 0;
        ceiling += rows[index];
        Pieces filling;
        if (!Filler(*this, allowed, ceiling, random).Fill(pile, toPlace + pieces[index], filling)) return std::nullopt;

        Pieces& batch = plan.batches.emplace_back();
        for (PlannedPiece& piece : filling) {
            const bool isPlaced = std::ssize(plan.placed) < toPlace;
            piece.letter = isPlaced ? nextPlaced++ : nextOffered++;
            (isPlaced ? plan.placed : batch).push_back(piece);
            pile = pile.With(piece);
        }
        Shuffle(batch, random);
    }
    return plan;
}

}  // namespace tarnwick::ZUB::Authoring
