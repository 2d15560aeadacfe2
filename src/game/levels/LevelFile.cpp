/*
 * Reads the text of a level into a `LevelPlan` and writes a plan back as text. Reading splits the
 * text into numbered lines, takes the rows of the picture first and the statements after them,
 * because each piece named in a statement is matched against the cells drawn under its letter. The
 * rotation a piece has in the solution is not written in the file but found by that match.
 * Mistakes end the reading with an error that carries the line number, and `LoadLevelPlan` puts
 * the file's name before it.
 */
#include "game/levels/LevelFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Enums.h"
#include "engine/core/Errors.h"

namespace tarnwick::ZUB::Levels {

using Data::PieceRotation;
using Engine::Vec2i;

namespace {

constexpr char OBSTACLE = '#';
constexpr char EMPTY = '.';

struct Line {
    // Never returns, so the callers carry on after a failed check without an else branch.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw Engine::FormatError(fmt::format("line {}: {}", number, fmt::format(format, std::forward<Args>(args)...)));
    }

    int number = 1;
    std::string keyword;
    std::vector<std::string> words;
};

/// Without comments and blank lines.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::istringstream file{std::string(text)};
    std::string content;
    for (int number = 1; std::getline(file, content); ++number) {
        // Cuts the comment off. Without one, `find` gives `npos` and the whole line stays.
        std::istringstream words(content.substr(0, content.find("//")));
        Line line{number};
        // A line left without words is skipped but still counted, so the numbers match those in an
        // editor.
        if (!(words >> line.keyword)) continue;
        for (std::string word; words >> word;) line.words.push_back(word);
        lines.push_back(std::move(line));
    }
    return lines;
}

// A missing or an extra word leaves the stream empty, so that the read fails as it does for a word
// that is no number. The `eof` check refuses leftovers: "5x" fails, and so does "2.5" when an int
// is wanted, since reading stops at the point.
template <class Number>
Number PositiveNumber(const Line& line) {
    Number number{};
    std::istringstream word(line.words.size() == 1 ? line.words.front() : "");
    if (!(word >> number) || !word.eof() || number <= 0 || number > 100) {
        line.Fail("\"{}\" takes one number above 0 and up to 100", line.keyword);
    }
    return number;
}

class LevelReader {
public:
    LevelPlan Read(std::string_view text) {
        std::vector<Line> lines = SplitLines(text);
        // Copied before the partition below moves the lines about. An error on the level as a
        // whole is reported at this last line.
        const Line last = lines.empty() ? Line() : lines.back();
        // Puts the picture's rows in front and leaves both groups in file order. From here on
        // `lines` must neither grow nor be reordered, because `m_Drawn` keeps pointers into it.
        const auto statements =
            std::ranges::stable_partition(lines, [](const Line& line) { return line.keyword == "|"; });

        m_Plan.size.y = static_cast<int>(statements.begin() - lines.begin());
        // The file draws the top row first while y counts from the bottom: of three rows, the
        // first gets y 2 and the last y 0.
        for (int row = 0; row < m_Plan.size.y; ++row)
            ReadRow(lines[static_cast<std::size_t>(row)], m_Plan.size.y - 1 - row);
        // Needs the complete picture, as a piece is fitted to all the cells of its letter.
        for (const Line& line : statements) ReadStatement(line);

        if (m_Plan.batches.empty()) last.Fail("the level has no panel piece: it needs a \"batch\" line");
        // Each letter in the picture must have been claimed by a "placed" or "batch" line.
        for (const auto& [letter, drawn] : m_Drawn) {
            if (!drawn.claimed) drawn.firstRow->Fail("no line says what the piece {} is", letter);
        }
        return m_Plan;
    }

private:
    struct Drawn {
        const Line* firstRow = nullptr;
        std::vector<Vec2i> cells;
        // Set once a statement has named the letter, which catches both a second use and a
        // forgotten piece.
        bool claimed = false;
    };

    void ReadRow(const Line& line, int y) {
        // The opening bar is the keyword, so `words` holds the cells and the closing bar: "| a . #
        // |" has four words and a width of 3.
        const int width = static_cast<int>(line.words.size()) - 1;
        if (width < 1 || line.words.back() != "|") line.Fail("a row is cells between two bars, all parted by spaces");
        // A width of 0 means that no row has been read yet; the first row sets the width for the
        // others.
        if (m_Plan.size.x != 0 && width != m_Plan.size.x) line.Fail("the rows differ in width");
        m_Plan.size.x = width;

        for (int x = 0; x < width; ++x) {
            const std::string& word = line.words[static_cast<std::size_t>(x)];
            // A word of several characters becomes a zero character, which matches no kind of cell
            // and ends in the error below.
            const char cell = word.size() == 1 ? word.front() : '\0';
            if (cell == OBSTACLE) {
                m_Plan.obstacles.emplace_back(x, y);
            } else if (std::isalpha(static_cast<unsigned char>(cell))) {
                // Makes the entry at the letter's first appearance and keeps it afterwards, so
                // `firstRow` stays the topmost row with that letter.
                m_Drawn.try_emplace(cell, Drawn{&line}).first->second.cells.emplace_back(x, y);
            } else if (cell != EMPTY) {
                line.Fail("\"{}\" is not a cell: each holds one letter, {} or {}", word, OBSTACLE, EMPTY);
            }
        }
    }

    // Several "placed" or "batch" lines add up, whereas a repeated "walls" or "spacing" replaces
    // the earlier value.
    void ReadStatement(const Line& line) {
        if (line.keyword == "batch") {
            ReadBatch(line);
        } else if (line.keyword == "placed") {
            for (const std::string& word : line.words) m_Plan.placed.push_back(ReadPiece(line, word));
        } else if (line.keyword == "walls") {
            m_Plan.walls = PositiveNumber<int>(line);
        } else if (line.keyword == "spacing") {
            m_Plan.spacing = PositiveNumber<float>(line);
        } else {
            line.Fail("there is no statement \"{}\"", line.keyword);
        }
    }

    void ReadBatch(const Line& line) {
        if (line.words.empty()) line.Fail("the batch has no panel piece");
        // Taken before the new batch is added, so letters are compared with those of earlier
        // batches and may stand in any order within their own. After a batch with c, a batch with
        // b fails.
        const std::vector<PlannedPiece> earlier = m_Plan.Offered();
        auto& batch = m_Plan.batches.emplace_back();
        for (const std::string& word : line.words) {
            const char letter = batch.emplace_back(ReadPiece(line, word)).letter;
            if (std::ranges::any_of(earlier, [&](const PlannedPiece& piece) { return piece.letter > letter; })) {
                line.Fail("{} is to be dropped before a piece of an earlier batch", letter);
            }
        }
    }

    /// "a=L4" or "a=L4@90".
    PlannedPiece ReadPiece(const Line& line, const std::string& word) {
        // Checked first, because the code below takes the letter from index 0 and the shape's name
        // from index 2.
        if (word.size() < 3 || word[1] != '=') line.Fail("\"{}\" is not a piece, such as a=L4@90", word);
        // The end of the word when there is no "@". For "a=L4@90" it is 4, which gives the shape
        // "L4" and the rotation "90".
        const std::size_t at = std::min(word.find('@', 2), word.size());
        const std::string shapeName = word.substr(2, at - 2);

        PlannedPiece piece{word[0],
                           Engine::Assets::Find<Data::PieceData>(fmt::format("{}/{}", SHAPE_FOLDER, shapeName))};
        if (!piece.shape) line.Fail("there is no shape \"{}\"", shapeName);
        if (at < word.size()) {
            // The enum's names begin with an underscore, as in `_0`, because a C++ name cannot
            // begin with a digit.
            const auto start = Engine::ParseEnum<PieceRotation>('_' + word.substr(at + 1));
            if (!start) line.Fail("in \"{}\" the rotation is not 0, 90, 180 or 270", word);
            piece.startRotation = *start;
        }
        FitToPicture(line, piece);
        return piece;
    }

    // Finds the corner and the rotation in the solution from the drawn cells, and claims the
    // letter.
    void FitToPicture(const Line& line, PlannedPiece& piece) {
        const auto found = m_Drawn.find(piece.letter);
        if (found == m_Drawn.end()) line.Fail("the picture has no piece {}", piece.letter);
        Drawn& drawn = found->second;
        if (std::exchange(drawn.claimed, true)) line.Fail("two pieces overlap on the cells of {}", piece.letter);

        piece.corner = CornerOf(drawn.cells);
        // Starting from the panel's rotation matters for symmetric shapes, where several rotations
        // fit: the first fit wins, so a square keeps its start rotation.
        piece.rotation = piece.startRotation;
        for (int turns = 0; piece.Covers() != Footprint(drawn.cells); ++turns) {
            // All four rotations have been compared by now, the start and three turns.
            if (turns == 3) {
                line.Fail("{} does not have the shape {}: the piece would overlap others or leave a gap", piece.letter,
                          piece.shape->Name());
            }
            piece.rotation = TurnedClockwise(piece.rotation);
        }
    }

    LevelPlan m_Plan;
    std::map<char, Drawn> m_Drawn;
};

std::string FormatPicture(const LevelPlan& plan) {
    std::vector rows(static_cast<std::size_t>(plan.size.y), std::string(static_cast<std::size_t>(plan.size.x), EMPTY));
    const auto draw = [&](Vec2i cell, char letter) {
        // Turns y over again, as row 0 is the top one. `at` throws for a cell outside the plan's
        // size.
        rows.at(static_cast<std::size_t>(plan.size.y - 1 - cell.y)).at(static_cast<std::size_t>(cell.x)) = letter;
    };
    for (const Vec2i& cell : plan.obstacles) draw(cell, OBSTACLE);
    for (const auto& pieces : {plan.placed, plan.Offered()}) {
        for (const PlannedPiece& piece : pieces) {
            // Needs a name of its own: `Cells` returns a reference into the footprint, which must
            // outlive the loop.
            const Footprint footprint = piece.Covers();
            for (const Vec2i& cell : footprint.Cells()) draw(piece.corner + cell, piece.letter);
        }
    }

    std::string text;
    for (const std::string& row : rows) text += fmt::format("| {} |\n", fmt::join(row, " "));
    return text;
}

std::string FormatPieces(std::string keyword, const std::vector<PlannedPiece>& pieces) {
    for (const PlannedPiece& piece : pieces) {
        keyword += fmt::format(" {}={}", piece.letter, piece.shape->Name());
        // Left out for `_0`, which is what `ReadPiece` assumes when there is no "@".
        if (piece.startRotation != PieceRotation::_0) keyword += fmt::format("@{}", Degrees(piece.startRotation));
    }
    return keyword + '\n';
}

}  // namespace

// A fresh reader for each text, since the plan and the drawn letters pile up in its members.
LevelPlan ParseLevel(std::string_view text) {
    return LevelReader().Read(text);
}

// Optional values that are unset get no line, so that parsing the text leaves them unset again.
std::string FormatLevel(const LevelPlan& plan) {
    std::string text = FormatPicture(plan) + '\n';
    if (!plan.placed.empty()) text += FormatPieces("placed", plan.placed);
    for (const auto& batch : plan.batches) text += FormatPieces("batch", batch);
    if (plan.walls) text += fmt::format("walls {}\n", *plan.walls);
    if (plan.spacing) text += fmt::format("spacing {}\n", *plan.spacing);
    return text;
}

LevelPlan LoadLevelPlan(std::string_view name) {
    const auto file = Engine::Assets::FindFile(fmt::format("{}/{}{}", LEVEL_FOLDER, name, LEVEL_EXTENSION));
    if (!file) throw Engine::AssetError(fmt::format("there is no level \"{}\"", name));
    try {
        return ParseLevel(file->Read());
    } catch (const Engine::FormatError& error) {
        throw Engine::AssetError(fmt::format("{}: {}", file->name, error.what()));
    }
}

}  // namespace tarnwick::ZUB::Levels
