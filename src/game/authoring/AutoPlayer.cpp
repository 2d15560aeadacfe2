/*
 * Plays a list of moves on the running level by injecting pointer events and stepping frames
 * through the callback. A move turns the piece in its holder, carries it to the drop position and
 * lets go; the next one waits for both the pace and the piece's drop. After the last move the
 * player listens for the game's win and lose events, and then checks the resting bodies for folded
 * or overlapping pieces. Time passes only through the step callback, so that callback has to
 * advance the engine's clock or the waits will not end.
 */
#include "game/authoring/AutoPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/core/CheckedAt.h"
#include "game/play/GameController.h"

namespace tarnwick::ZUB::Authoring {

using Engine::Time;
using Engine::Vec2;
using Action = Engine::InputEvents::Pointer::Action;

namespace {

// In seconds. It limits both the wait for a released piece to count as dropped and the wait for a
// verdict after the latest drop.
constexpr double VERDICT_TIMEOUT = 20.0;
/// From picking a piece up to releasing it, in seconds.
constexpr double CARRY_TIME = 0.2;
/// Where the finger goes: anywhere above the floor puts the piece on the drop line.
constexpr float CARRY_HEIGHT = 3.f;

UIPieceHolder& HolderOf(const Move& move) {
    return *Kestrune::Core::CheckedAt(AutoPlayer::ActiveLevel().WorldUI()->PieceHolders(), move.holder);
}

// Twice the signed area of the triangle: positive when the point lies left of the line from `from`
// to `to`, zero when it lies on it. From (0, 0) to (1, 0), the point (0, 1) gives 1 and (0, -1)
// gives -1.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The triangles between a piece's bodies, which all run counter-clockwise unless it is folded.
std::vector<std::array<Vec2, 3>> Lattice(const InGamePiece& piece) {
    const auto blocks = piece.Blocks();
    std::vector<std::array<Vec2, 3>> triangles;
    for (const PieceBlock& block : blocks) {
        // Sense 1 joins a block to its right and upper neighbours, sense -1 to its left and lower
        // ones. A two-by-two square thus gives two triangles that share a diagonal, and a straight
        // bar gives none.
        for (const int sense : {1, -1}) {
            const auto across = std::ranges::find(blocks, block.Place + sense * PieceBlock::RIGHT, &PieceBlock::Place);
            const auto up = std::ranges::find(blocks, block.Place + sense * PieceBlock::TOP, &PieceBlock::Place);
            if (across == blocks.end() || up == blocks.end()) continue;
            triangles.push_back(
                {block.Rigidbody->Position(), across->Rigidbody->Position(), up->Rigidbody->Position()});
        }
    }
    return triangles;
}

bool IsTangled(const Level& level) {
    for (const auto& piece : level.AllPieces()) {
        for (const auto& [a, b, c] : Lattice(*piece)) {
            // Zero counts as folded too, because the three bodies then lie on one line.
            if (Side(a, b, c) <= 0.f) return true;
            for (const auto& other : level.AllPieces()) {
                const auto isInside = [&](const PieceBlock& block) {
                    const Vec2 point = block.Rigidbody->Position();
                    // A point is inside when it lies left of all three edges, which works because
                    // the check above has already ruled out triangles that run clockwise. A point
                    // exactly on an edge is not inside.
                    return Side(a, b, point) > 0.f && Side(b, c, point) > 0.f && Side(c, a, point) > 0.f;
                };
                if (other != piece && std::ranges::any_of(other->Blocks(), isInside)) return true;
            }
        }
    }
    return false;
}

}  // namespace

// Needs a loaded scene with a GameController and an active level, since neither is checked before
// use.
Level& AutoPlayer::ActiveLevel() {
    return *Engine::Scene::FindComponent<GameController>()->ActiveLevel();
}

Vec2 AutoPlayer::OnScreen(Vec2 world) {
    return Engine::Camera::Main()->WorldToScreenPoint({world, 0.f});
}

void AutoPlayer::Turn(const Move& move) {
    const UIPieceHolder& holder = HolderOf(move);
    // A press is taken to lower the angle by 90 degrees. From 90 to 180 this gives (90 - 180 +
    // 360) % 360 / 90 = 3 presses. Adding 360 keeps the remainder from going negative.
    const int presses = (Degrees(holder.Piece()->Rotation()) - Degrees(move.rotation) + 360) % 360 / 90;
    for (int press = 0; press < presses; ++press) {
        Send(Action::Down, holder.Rotator()->GetTransform().Position());
        Send(Action::Up, holder.Rotator()->GetTransform().Position());
    }
}

void AutoPlayer::Make(const Move& move) {
    Turn(move);
    const Vec2 target(move.x, CARRY_HEIGHT);
    Send(Action::Down, HolderOf(move).GetTransform().Position());
    Send(Action::Move, target);
    WaitUntil(Time::Now() + CARRY_TIME);
    Send(Action::Up, target);
}

Outcome AutoPlayer::AwaitVerdict() {
    Outcome outcome;
    double lastDrop = Time::Now();
    // Each drop restarts the timeout, so a late drop still gets the full wait. The scoped
    // subscriptions must live until the loop ends, and they refer to locals of this call.
    const auto onDrop = InGamePiece::OnPieceDropped.SubscribeScoped([&] { lastDrop = Time::Now(); });
    const auto onWin = GameController::OnWin.SubscribeScoped([&] { outcome.verdict = Level::VictoryState::Win; });
    const auto onLose = GameController::OnLose.SubscribeScoped([&] { outcome.verdict = Level::VictoryState::Lose; });
    while (outcome.verdict == Level::VictoryState::CantDecide && Time::Now() < lastDrop + VERDICT_TIMEOUT) m_Step();

    outcome.secondsAfterLastDrop = static_cast<float>(Time::Now() - lastDrop);
    outcome.tangled = IsTangled(ActiveLevel());
    return outcome;
}

Outcome AutoPlayer::Play(std::span<const Move> moves, float pace) {
    double nextStart = Time::Now();
    for (const Move& move : moves) {
        WaitUntil(nextStart);
        Make(move);
        // The pace runs from release to release, so the carry is taken off: at a pace of 1.4 the
        // next move starts 1.2 seconds after this release. Frames spent on turning come on top.
        nextStart = Time::Now() + pace - CARRY_TIME;

        // A batch appears only when the last piece of the one before has left the queue.
        const InGamePiece& piece = *HolderOf(move).Piece();
        // The deadline keeps a piece that does not drop from stalling the run; play then goes on
        // with the next move.
        const double deadline = Time::Now() + VERDICT_TIMEOUT;
        while (!piece.IsDropped() && Time::Now() < deadline) m_Step();
    }
    return AwaitVerdict();
}

void AutoPlayer::Send(Action action, Vec2 world) {
    // One frame runs per event, so a press and its release do not reach the game in the same
    // frame.
    Engine::Input::Inject(Engine::InputEvents::Pointer{action, OnScreen(world)});
    m_Step();
}

void AutoPlayer::WaitUntil(double time) {
    while (Time::Now() < time) m_Step();
}

}  // namespace tarnwick::ZUB::Authoring
