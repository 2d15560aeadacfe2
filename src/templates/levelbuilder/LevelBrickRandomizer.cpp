/*
 * Applies one configured kind of change to a list of objects: turning, exchanging poses, switching
 * on and off, or mirroring. `Randomize` with a generator first draws against the percentage, while
 * the version without one goes straight to `Apply`. Some kinds take further draws from the same
 * generator, so a change in how many they take shifts what later users of it get. The flag lists
 * are checked on load because the per-axis code indexes them directly.
 */
#include "templates/levelbuilder/LevelBrickRandomizer.h"

#include "engine/core/Errors.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "foundation/math/SeededRandomExtensions.h"

namespace Kestrune::LevelBuilder {

using namespace Engine;
using SeededRandom::LehmerRandom;

namespace {

/// `chosen` on the flagged axes, and `own` on the others.
Vec3 OnAxes(const std::vector<bool>& flags, Vec3 chosen, Vec3 own) {
    // Index 0 is the feature's switch, so the axes start at 1. With flags {true, true, false,
    // false}, chosen (5, 6, 7) and own (1, 2, 3) give (5, 2, 3).
    return {flags[1] ? chosen.x : own.x, flags[2] ? chosen.y : own.y, flags[3] ? chosen.z : own.z};
}

// Flips the local sign on the axes where the world scale is negative, and leaves the size alone. A
// local x of 2 under a parent of -1 has a world x of -2, so it becomes -2 locally and 2 in the
// world.
void KeepPositiveWorldScale(Transform& transform) {
    const Vec3 local = transform.LocalScale();
    transform.SetLocalScale(glm::mix(local, -local, glm::lessThan(transform.WorldScale(), Vec3(0.f))));
}

}  // namespace

void LevelBrickRandomizer::Describe(Fields<LevelBrickRandomizer>& fields) {
    fields.Add("m_ObjectsToRandomize", &LevelBrickRandomizer::m_ObjectsToRandomize);
    fields.Add("m_Randomization", &LevelBrickRandomizer::m_Randomization);
    fields.Add("m_Space", &LevelBrickRandomizer::m_Space);
    fields.Add("m_RandomizationPercentage", &LevelBrickRandomizer::m_RandomizationPercentage);
    fields.Add("m_Rotation", &LevelBrickRandomizer::m_Rotation);
    fields.Add("m_UsePositions", &LevelBrickRandomizer::m_UsePositions);
    fields.Add("m_UseRotations", &LevelBrickRandomizer::m_UseRotations);
    fields.Add("m_InverseSetActive", &LevelBrickRandomizer::m_InverseSetActive);
    fields.Add("m_UseScale", &LevelBrickRandomizer::m_UseScale);
    fields.Add("m_KeepPositiveWorldScale", &LevelBrickRandomizer::m_KeepPositiveWorldScale);
    fields.AfterLoad(&LevelBrickRandomizer::CheckFlags);
}

void LevelBrickRandomizer::CheckFlags() {
    if (m_UsePositions.size() != 4 || m_UseRotations.size() != 4 || m_UseScale.size() != 4) {
        throw FormatError("a list of flags holds four: the switch, then x, y and z");
    }
}

void LevelBrickRandomizer::Randomize(LehmerRandom& random) {
    // The draw is taken even for `None`. At 50 percent, a draw of 37 acts and one of 81 does not.
    if (random.Range(0.f, 100.f) <= m_RandomizationPercentage) Apply(random);
}

void LevelBrickRandomizer::Randomize() {
    LehmerRandom random;
    Apply(random);
}

void LevelBrickRandomizer::Apply(LehmerRandom& random) {
    switch (m_Randomization) {
        case Randomization::None: return;
        case Randomization::Rotate: return Rotate();
        case Randomization::Inverse: return Inverse(random);
        case Randomization::SetActive: return SetActive(random);
        case Randomization::NegativeScale: return NegativeScale();
    }
}

void LevelBrickRandomizer::Rotate() const {
    const Quat turn = FromEuler(m_Rotation);
    for (const Ref<SceneObject> object : m_ObjectsToRandomize) {
        Transform& transform = object->GetTransform();
        // Multiplying from the left turns about the world's axes, and from the right about the
        // object's own.
        transform.SetRotation(m_Space == Space::World ? turn * transform.Rotation() : transform.Rotation() * turn);
    }
}

void LevelBrickRandomizer::Inverse(LehmerRandom& random) const {
    // Leaves before the shuffle, so with both switches off no draws are used.
    if (!m_UsePositions[0] && !m_UseRotations[0]) return;

    struct Pose {
        Vec3 position;
        Vec3 angles;
    };
    const bool inWorld = m_Space == Space::World;
    // All poses are read before the first is written. Otherwise an object could take a pose that
    // had already been exchanged.
    std::vector<Pose> own;
    for (const Ref<SceneObject> object : m_ObjectsToRandomize) {
        const Transform& transform = object->GetTransform();
        own.push_back(inWorld ? Pose{transform.Position(), transform.EulerAngles()}
                              : Pose{transform.LocalPosition(), transform.LocalEulerAngles()});
    }
    std::vector<Pose> taken = own;
    // One shuffle serves positions and angles, so an object takes both from the same source. It
    // may also draw its own pose and stay put.
    SeededRandom::SeededRandomExtensions::Shuffle(taken, random);

    for (std::size_t i = 0; i < own.size(); ++i) {
        Transform& transform = m_ObjectsToRandomize[i]->GetTransform();
        if (m_UsePositions[0]) {
            const Vec3 position = OnAxes(m_UsePositions, taken[i].position, own[i].position);
            inWorld ? transform.SetPosition(position) : transform.SetLocalPosition(position);
        }
        if (m_UseRotations[0]) {
            const Vec3 angles = OnAxes(m_UseRotations, taken[i].angles, own[i].angles);
            inWorld ? transform.SetEulerAngles(angles) : transform.SetLocalEulerAngles(angles);
        }
    }
}

void LevelBrickRandomizer::SetActive(LehmerRandom& random) const {
    const auto& objects = m_ObjectsToRandomize;
    if (objects.size() == 1) {
        objects[0]->SetActive(!objects[0]->ActiveSelf());
    } else if (objects.size() == 2) {
        // Exactly one of the two ends up on. On/off becomes off/on, while off/on, both on and both
        // off all become on/off.
        const bool secondGoesOn = objects[0]->ActiveSelf() && !objects[1]->ActiveSelf();
        objects[0]->SetActive(!secondGoesOn);
        objects[1]->SetActive(secondGoesOn);
    } else if (objects.size() > 2) {
        const Ref<SceneObject> chosen = objects[random.Range(0, ObjectsToRandomizeCount())];
        // Without the inverse setting the chosen object is the one left on; with it, the chosen
        // one is the one left off. This is the one case here that draws.
        for (const Ref<SceneObject> object : objects) object->SetActive((object == chosen) != m_InverseSetActive);
    }
}

void LevelBrickRandomizer::NegativeScale() const {
    for (const Ref<SceneObject> object : m_ObjectsToRandomize) {
        Transform& mirrored = object->GetTransform();
        mirrored.SetLocalScale(OnAxes(m_UseScale, -mirrored.LocalScale(), mirrored.LocalScale()));
        if (!m_KeepPositiveWorldScale) continue;
        for (const Ref<Transform> descendant : object->GetComponentsInChildren<Transform>(Inactive::Include)) {
            // The search also returns the mirrored object itself, and correcting that would undo
            // the mirroring. Once a child is flipped back, its own children inherit the positive
            // sign and need no flip.
            if (descendant.Get() != &mirrored) KeepPositiveWorldScale(*descendant);
        }
    }
    // Runs last, on the final world scales, and whatever `m_KeepPositiveWorldScale` says. It
    // covers the boxes under this component, so a mirrored object that carries a box gets its
    // positive scale back.
    for (const auto& box : GetComponentsInChildren<BoxCollider3D>(Inactive::Include)) {
        KeepPositiveWorldScale(box->GetTransform());
    }
}

}  // namespace Kestrune::LevelBuilder
