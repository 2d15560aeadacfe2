#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Enums.h"
#include "engine/scene/Methods.h"

namespace Engine {

/// The places in a frame where a system of the runtime does its work. docs/ARCHITECTURE.md shows the whole frame.
enum class Phase {
    Input,          ///< After the device's input is read: pointer events, answers from the network.
    Physics,        ///< In each fixed step, after the fixed updates.
    Interpolation,  ///< After the fixed steps, before the updates.
    Tweens,         ///< After the routines.
    Layout,         ///< After the late updates.
    Draw,           ///< Skipped in a headless run and while minimized.
    FrameEnd,       ///< After destruction.
    Shutdown,       ///< Once, after the scene and the assets are gone and before the window is; last added, first run.
};

/// What stands in for reflection. Each module has one `Register(Registry&)` that lists what scenes and assets may name,
/// and `main` passes them to the runtime in order. Nothing registers from a static initializer.
///
///     void Register(Engine::Registry& registry) {
///         registry.AddComponent<Tweener>();
///         registry.AddEnum<Tweener::Space>({"Local", "Global"});
///         registry.AddMethod("OnShow", &Tweener::OnShow);
///     }
class Registry {
public:
    struct DataAssetType {
        const std::type_info* type;
        std::unique_ptr<Asset> (*create)();
        const RecordType& (*record)();
    };

    struct Loader {
        const std::type_info* type;
        std::vector<std::string> extensions;
        std::function<std::unique_ptr<Asset>(const AssetFile&)> load;
    };

    /// The registry of the running program.
    static Registry& Current();

    /// Scenes know the class by `name`, or else by its own name without namespaces. A name given twice is an error.
    template <class T>
    void AddComponent(std::string name = {}) {
        AddComponent(ComponentTypeOf<T>(), std::move(name));
    }

    /// A data asset: a JSON file whose "type" is that name and whose other members are the class's fields.
    template <class T>
    void AddAsset(std::string name = {}) {
        AddAsset({&typeid(T), [] { return std::unique_ptr<Asset>(new T); }, &RecordTypeOf<T>}, std::move(name));
    }

    /// Makes a `T` from files with these extensions (".png") when exactly that class is asked for. One file may serve
    /// several classes. Any error that `load` raises is reported with the file's name.
    template <class T>
    void AddLoader(std::vector<std::string> extensions, std::function<std::unique_ptr<T>(const AssetFile&)> load) {
        m_Loaders.push_back({&typeid(T), std::move(extensions), std::move(load)});
    }

    /// For an enum whose members count from 0.
    template <class E>
    void AddEnum(std::initializer_list<const char*> names) {
        AddCountingEnum(typeid(E), names);
    }

    template <class E>
    void AddEnum(std::initializer_list<std::pair<const char*, E>> members) {
        std::vector<EnumMember> list;
        for (const auto& [name, value] : members) list.push_back({name, static_cast<std::int64_t>(value)});
        SetEnumMembers(typeid(E), std::move(list));
    }

    /// Names a method for messages, delayed calls and the calls that scenes bind; derived classes have it too.
    /// It takes nothing, or one bool, int, float or `std::string`.
    template <class T, class... Parameter>
    void AddMethod(std::string name, void (T::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        Detail::AddMethod(std::move(name),
                          {[](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
                           [method](Component& component, [[maybe_unused]] const MethodArgument& argument) {
                               (dynamic_cast<T&>(component).*method)(Unpacked<std::decay_t<Parameter>>(argument)...);
                           }});
    }

    /// Any other list that a module wants filled by the modules above it: adapters, backends, cheats.
    template <class Entry>
    void Add(Entry entry) {
        m_Entries.emplace_back(std::move(entry));
    }

    /// In the order they were added.
    template <class Entry>
    std::vector<Entry> All() const {
        std::vector<Entry> entries;
        for (const std::any& entry : m_Entries) {
            if (const Entry* match = std::any_cast<Entry>(&entry)) entries.push_back(*match);
        }
        return entries;
    }

    /// Systems of one phase run in the order they were added.
    void AddSystem(Phase phase, void (*run)());
    void RunSystems(Phase phase) const;

    const ComponentType* FindComponentType(std::string_view name) const;
    const std::map<std::string, const ComponentType*, std::less<>>& ComponentTypes() const { return m_Components; }
    const std::map<std::string, DataAssetType, std::less<>>& DataAssetTypes() const { return m_DataAssets; }
    const std::vector<Loader>& Loaders() const { return m_Loaders; }

private:
    template <class Value>
    static Value Unpacked(const MethodArgument& argument) {
        Value value{};
        Detail::Unpack(argument, value);
        return value;
    }

    void AddComponent(const ComponentType& type, std::string name);
    void AddAsset(DataAssetType type, std::string name);
    static void AddCountingEnum(const std::type_info& type, std::initializer_list<const char*> names);

    std::map<std::string, const ComponentType*, std::less<>> m_Components;
    std::map<std::string, DataAssetType, std::less<>> m_DataAssets;
    std::vector<Loader> m_Loaders;
    std::vector<std::any> m_Entries;
    std::vector<std::pair<Phase, void (*)()>> m_Systems;
};

using RegisterFunction = void (*)(Registry&);

}  // namespace Engine
