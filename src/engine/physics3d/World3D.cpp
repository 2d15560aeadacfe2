/*
 * Keeps a Bullet world in step with the scene's bodies and colliders and turns its contacts into
 * listener calls. Adding and removing components edits plain lists; `Sync` then attaches
 * colliders, follows transforms and has the bodies built. A step syncs first, simulates, lets the
 * bodies take up the result, gathers contacts into the relay and dispatches them last. The solver
 * is created by the first `Insert` and dropped with the last component, so calls that can come
 * earlier have to check for it.
 */
#include "engine/physics3d/World3D.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

using Listener = IContactListener3D;

/// Solid colliders this near count as touching, so that a resting contact does not flicker.
constexpr float CONTACT_GAP = 0.02f;
/// The solver's default takes several megabytes at once; it grows beyond this when it must.
constexpr int POOLED_PAIRS = 256;

// Bullet tests a pair only if each side's mask holds the other's role, so the table has to stay
// symmetric: FIXED leaves out KINEMATIC and KINEMATIC leaves out FIXED. Dynamic bodies and moving
// triggers take the default, which meets every role.
int RolesMetBy(World3D::Role role) {
    switch (role) {
        case World3D::KINEMATIC: return World3D::DYNAMIC | World3D::FIXED_TRIGGER | World3D::MOVING_TRIGGER;
        case World3D::FIXED: return World3D::DYNAMIC | World3D::MOVING_TRIGGER;
        case World3D::FIXED_TRIGGER: return World3D::DYNAMIC | World3D::KINEMATIC | World3D::MOVING_TRIGGER;
        default: return ~0;
    }
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_PAIRS;
    return info;
}

}  // namespace

struct World3D::Solver {
    Solver() {
        // A step then refreshes the boxes of active objects only, which is why `Move` updates the
        // box of what it moves by itself.
        world.setForceUpdateAllAabbs(false);
        // Slower impacts do not bounce, so that bouncy bodies come to rest.
        world.getSolverInfo().m_restitutionVelocityThreshold = 1.f;
        // The callback is global to Bullet, not part of this world. With the larger value, a ball
        // of 0.8 bounces on a floor of 0; Bullet's own product would give 0.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
    }

    // The order matters: each member is built from the addresses of those above it, and the world,
    // being last, is destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

World3D& World3D::Get() {
    static World3D s_World;
    return s_World;
}

// The user pointer has to hold a `Rigidbody3D` for a rigid body and a `Collider3D` for any other
// object, since the casts cannot check it.
Collider3D* World3D::ColliderOf(const btCollisionObject& object, int part) {
    if (!btRigidBody::upcast(&object)) return static_cast<Collider3D*>(object.getUserPointer());
    const std::vector<Collider3D*>& parts = static_cast<Rigidbody3D*>(object.getUserPointer())->m_Parts;
    // An index out of range, such as the -1 of a contact without a child shape, falls back to the
    // first collider.
    return parts.empty() ? nullptr : parts[part >= 0 && part < std::ssize(parts) ? part : 0];
}

World3D::World3D()
    : m_Relay({{&Listener::OnTriggerEnter3D, &Listener::OnTriggerStay3D, &Listener::OnTriggerExit3D},
               {&Listener::OnCollisionEnter3D, &Listener::OnCollisionStay3D, &Listener::OnCollisionExit3D}}) {}

World3D::~World3D() = default;

void World3D::Add(Rigidbody3D& body) {
    m_Bodies.push_back(&body);
    m_AttachmentsStale = true;
}

void World3D::Add(Collider3D& collider) {
    m_Colliders.push_back(&collider);
    m_AttachmentsStale = true;
}

void World3D::Remove(Rigidbody3D& body) {
    std::erase(m_Bodies, &body);
    // Colliders that were attached to this body have to look for another; removing a collider
    // leaves the others' attachments as they were.
    m_AttachmentsStale = true;
    ReleaseIdleSolver();
}

void World3D::Remove(Collider3D& collider) {
    std::erase(m_Colliders, &collider);
    ReleaseIdleSolver();
}

void World3D::ReleaseIdleSolver() {
    if (m_Bodies.empty() && m_Colliders.empty()) m_Solver.reset();
}

void World3D::Sync() {
    const bool restructured = std::exchange(m_StructureVersion, Scene::StructureVersion()) != Scene::StructureVersion();
    // The exchange stands first so that the flag is cleared even when the structure has changed
    // too. The other way round, it would stay set and cause a second pass at the next sync.
    if (std::exchange(m_AttachmentsStale, false) || restructured) {
        for (Collider3D* collider : m_Colliders) {
            collider->Attach();
            collider->m_HasListener = Relay::HasListener(*collider, collider->m_Rigidbody.Get());
        }
    }
    for (Rigidbody3D* body : m_Bodies) body->FollowTransform();
    for (Collider3D* collider : m_Colliders) collider->Sync();
    // Building comes last because it reads the colliders, which the loop above has just brought up
    // to date.
    for (Rigidbody3D* body : m_Bodies) body->Build(m_Colliders);
}

void World3D::Step() {
    m_Relay.BeginStep();
    if (!m_Bodies.empty()) {
        Sync();
        // With 0 substeps Bullet advances once by exactly the given time, without a clock or
        // interpolation of its own.
        m_Solver->world.stepSimulation(Time::FIXED_DELTA_TIME, 0);
        // Bullet moves the bodies after it has found the collisions, so without this rays and
        // `WakeAround` would work with boxes from before the move.
        m_Solver->world.updateAabbs();
        for (Rigidbody3D* body : m_Bodies) body->AfterStep();
        CollectContacts();
    }
    m_Relay.Dispatch();
}

void World3D::Interpolate() {
    for (Rigidbody3D* body : m_Bodies) body->Interpolate(Time::FixedStepFraction());
}

void World3D::Insert(btCollisionObject& object, Role role) {
    if (!m_Solver) m_Solver = std::make_unique<Solver>();
    // Flags are set before the object is added, because Bullet reads them while adding a body, for
    // instance to decide whether gravity applies.
    if (role == KINEMATIC) object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (role == FIXED_TRIGGER || role == MOVING_TRIGGER) {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // The solver skips pairs in which both sleep: a fixed collider always does, a trigger never.
    if (role != DYNAMIC) object.forceActivationState(role == FIXED ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);

    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        m_Solver->world.addRigidBody(body, role, RolesMetBy(role));
    } else {
        m_Solver->world.addCollisionObject(&object, role, RolesMetBy(role));
    }
    WakeAround(object);
}

void World3D::Erase(btCollisionObject& object) {
    // Waking comes first, as removal destroys the broadphase handle whose box is searched.
    WakeAround(object);
    m_Solver->world.removeCollisionObject(&object);
}

void World3D::Move(btCollisionObject& object, const btTransform& place) {
    // Bodies are woken around the old place, where they may have lost their support, and below
    // around the new one, where they may now be hit. The box has to be updated in between.
    WakeAround(object);
    btRigidBody* body = btRigidBody::upcast(&object);
    // A kinematic body keeps its last place too, from which the solver works out how it carries others along.
    body && !body->isKinematicObject() ? body->setCenterOfMassTransform(place) : object.setWorldTransform(place);
    m_Solver->world.updateSingleAabb(&object);
    WakeAround(object);
}

// Wakes by overlap of boxes, so bodies that are near but not touching wake as well. The object has
// to be in the solver. Triggers push nothing and so wake nothing, and `activate` passes over fixed
// and kinematic objects.
void World3D::WakeAround(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    if (m_Bodies.empty() || !object.hasContactResponse()) return;
    m_Solver->broadphase.aabbTest(object.getBroadphaseHandle()->m_aabbMin, object.getBroadphaseHandle()->m_aabbMax,
                                  waker);
}

void World3D::CastRay(Vec3 from, Vec3 to, btCollisionWorld::RayResultCallback& callback) const {
    // Without a solver there is nothing to hit, and the callback stays as it was.
    if (m_Solver) m_Solver->world.rayTest(ToBullet(from), ToBullet(to), callback);
}

void World3D::CollectContacts() {
    for (int i = 0; i < m_Solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Solver->dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& contact = manifold.getContactPoint(k);
            Collider3D* a = ColliderOf(*manifold.getBody0(), contact.m_index0);
            Collider3D* b = ColliderOf(*manifold.getBody1(), contact.m_index1);
            if (!a || !b || a->m_Rigidbody == b->m_Rigidbody) continue;
            const float gap = a->IsTrigger() || b->IsTrigger() ? 0.f : CONTACT_GAP;
            // Bullet also keeps points that are still apart. At a distance of 0.01 two solids
            // touch but a trigger does not; a point farther off still counts if the solver has
            // pushed there.
            if (contact.getDistance() > gap && contact.getAppliedImpulse() <= 0.f) continue;
            // Each side gets its own note, with the point on the other's surface. Bullet's normal
            // points from B to A, so it is negated for the second note, and `own` is in both cases
            // the side it points to.
            NoteContact(*a, *b, FromBullet(contact.getPositionWorldOnB()), FromBullet(contact.m_normalWorldOnB));
            NoteContact(*b, *a, FromBullet(contact.getPositionWorldOnA()), -FromBullet(contact.m_normalWorldOnB));
        }
    }
}

void World3D::NoteContact(Collider3D& own, Collider3D& other, Vec3 point, Vec3 normal) {
    if (!own.m_HasListener) return;
    const auto velocity = [](const Collider3D& of) {
        // The step has already changed the present velocities, so the impact is told from the
        // earlier ones. Falling at (0, -5, 0) onto a fixed collider gives a relative velocity of
        // (0, 5, 0).
        return of.m_Rigidbody ? of.m_Rigidbody->m_VelocityBeforeStep : Vec3();
    };
    Collision3D& collision = m_Relay.Note(own, own.m_Rigidbody.Get(), other);
    collision.relativeVelocity = velocity(other) - velocity(own);
    // Points beyond the maximum are dropped, but the contact itself is still noted.
    if (collision.pointCount < Collision3D::MAX_POINTS) collision.points[collision.pointCount++] = {point, normal};
}

}  // namespace Engine
