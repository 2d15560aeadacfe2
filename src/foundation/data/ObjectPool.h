#pragma once

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kestrune::Pooling {

/// Keeps inactive copies of one template as its children, to be taken and returned instead of made and destroyed.
/// They come out oldest first. A copy that something destroys simply leaves the pool.
///
///     "ObjectPool": {"m_PooledObject": "@effects/Spark", "m_InitialCount": 20}
class ObjectPool : public Engine::Component {
public:
    /// How a pool grows when a take finds it empty.
    enum class ExtensionMethod {
        Add,     ///< By one copy.
        Double,  ///< By the initial count.
    };

    /// Early, so that other components can take from it as they are created.
    static constexpr int CREATION_ORDER = -100;

    static void Describe(Engine::Fields<ObjectPool>& fields);

    /// Raised for every copy that the pool makes.
    Engine::Event<Engine::Ref<Engine::SceneObject>> OnObjectAdded;

    /// Empties the pool and fills it with the initial count. It runs at creation unless `m_AutoInit` is off.
    void Initialize();
    /// `Initialize` with other settings.
    void SetPoolData(Engine::Ref<Engine::SceneObject> pooledObject, int initialCount, ExtensionMethod extensionMethod);

    /// An active copy. An empty pool warns and grows; when that adds nothing, it raises `InvalidOperationError`.
    Engine::Ref<Engine::SceneObject> PoolTake();
    /// Deactivates the object and queues it. One that is in the queue already stays where it is.
    void PoolReturn(Engine::Ref<Engine::SceneObject> object);
    /// Returns every taken object, the last taken first.
    void Clear();
    /// The same, and then destroys all copies.
    void HardClear();

    /// The copies that are ready, next one first.
    std::vector<Engine::Ref<Engine::SceneObject>> Pool() const;
    int AvailableCount() const;
    int BusyCount() const;
    int InitialCount() const { return m_InitialCount; }

private:
    void OnCreate() override;

    Engine::Routine Co_Fill();
    void AddToPool();

    Engine::Ref<Engine::SceneObject> m_PooledObject;
    int m_InitialCount = 0;
    ExtensionMethod m_ExtensionMethod = ExtensionMethod::Add;
    int m_ProgressiveInstantiationPerFrame = 0;  ///< 0 fills in one go.
    bool m_AutoInit = true;

    std::deque<Engine::Ref<Engine::SceneObject>> m_Pool;
    std::vector<Engine::Ref<Engine::SceneObject>> m_TakenObjects;
    Engine::RoutineHandle m_Filling;
};

}  // namespace Kestrune::Pooling
