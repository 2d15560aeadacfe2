/*
 * Moves copies of one object between a queue of ready ones and a list of taken ones. Initialize
 * empties both and starts Co_Fill, which adds copies through AddToPool. PoolTake takes from the
 * front of the queue and PoolReturn appends to its end. Destroyed copies can linger in both as
 * null references, so the counts skip them.
 */
#include "foundation/data/ObjectPool.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"
#include "foundation/core/Debug.h"

namespace Kestrune::Pooling {

using namespace Engine;

namespace {

bool IsAlive(Ref<SceneObject> object) {
    return static_cast<bool>(object);
}

}  // namespace

void ObjectPool::Describe(Fields<ObjectPool>& fields) {
    fields.Add("m_PooledObject", &ObjectPool::m_PooledObject);
    fields.Add("m_InitialCount", &ObjectPool::m_InitialCount);
    fields.Add("m_ExtensionMethod", &ObjectPool::m_ExtensionMethod);
    fields.Add("m_ProgressiveInstantiationPerFrame", &ObjectPool::m_ProgressiveInstantiationPerFrame);
    fields.Add("m_AutoInit", &ObjectPool::m_AutoInit);
}

void ObjectPool::OnCreate() {
    if (m_AutoInit) Initialize();
}

void ObjectPool::Initialize() {
    // A fill still under way would otherwise go on adding its copies beside those of the new one.
    m_Filling.Stop();
    HardClear();
    m_Filling = StartRoutine(Co_Fill());
}

void ObjectPool::SetPoolData(Ref<SceneObject> pooledObject, int initialCount, ExtensionMethod extensionMethod) {
    m_PooledObject = pooledObject;
    m_InitialCount = initialCount;
    m_ExtensionMethod = extensionMethod;
    Initialize();
}

Routine ObjectPool::Co_Fill() {
    for (int i = 0; i < m_InitialCount; ++i) {
        AddToPool();
        // With 5 per frame the fill pauses after copies 1, 6 and 11. The test for 0 also keeps the
        // modulo from dividing by zero.
        if (m_ProgressiveInstantiationPerFrame != 0 && i % m_ProgressiveInstantiationPerFrame == 0)
            co_await NextFrame();
    }
}

void ObjectPool::AddToPool() {
    const Ref<SceneObject> copy = Instantiate(m_PooledObject, GetTransform());
    PoolReturn(copy);
    OnObjectAdded.Raise(copy);
}

Ref<SceneObject> ObjectPool::PoolTake() {
    while (!m_Pool.empty() && !m_Pool.front()) m_Pool.pop_front();
    if (m_Pool.empty()) {
        Debug::LogWarning("Instanciating at runtime, you might want to increase initial count", this);
        std::erase(m_TakenObjects, nullptr);
        // Double adds the initial count, not the current size: 20 gives 20 more each time, and 0
        // adds nothing, so the error below follows.
        const int growth = m_ExtensionMethod == ExtensionMethod::Double ? m_InitialCount : 1;
        for (int i = 0; i < growth; ++i) AddToPool();
    }
    if (m_Pool.empty()) throw InvalidOperationError("The pool is empty");

    const Ref<SceneObject> object = m_TakenObjects.emplace_back(m_Pool.front());
    m_Pool.pop_front();
    object->SetActive(true);
    return object;
}

void ObjectPool::PoolReturn(Ref<SceneObject> object) {
    const bool wasTaken = std::erase(m_TakenObjects, object) > 0;
    // A second return finds the object no longer taken but already queued, and stops here. A fresh
    // copy from AddToPool is in neither place and goes on.
    if (!object || (!wasTaken && std::ranges::count(m_Pool, object) > 0)) return;
    // Queued first, because its components may return it again as they are disabled.
    m_Pool.push_back(object);
    object->SetActive(false);
}

void ObjectPool::Clear() {
    // Walks a copy, because PoolReturn erases from m_TakenObjects.
    const auto taken = m_TakenObjects;
    for (const Ref<SceneObject> object : taken | std::views::reverse) PoolReturn(object);
}

void ObjectPool::HardClear() {
    // Brings the taken copies back into m_Pool first, so the loop destroys them too.
    Clear();
    for (const Ref<SceneObject> object : m_Pool) Destroy(object);
    m_Pool.clear();
}

std::vector<Ref<SceneObject>> ObjectPool::Pool() const {
    std::vector<Ref<SceneObject>> ready;
    std::ranges::copy_if(m_Pool, std::back_inserter(ready), IsAlive);
    return ready;
}

int ObjectPool::AvailableCount() const {
    return static_cast<int>(std::ranges::count_if(m_Pool, IsAlive));
}

int ObjectPool::BusyCount() const {
    return static_cast<int>(std::ranges::count_if(m_TakenObjects, IsAlive));
}

}  // namespace Kestrune::Pooling
