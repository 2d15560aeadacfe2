#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Builds dormant objects from their JSON form in two passes: the constructor makes all objects and components, and
/// `ReadFields` fills them in, by which time every reference has something to point at. Errors are `AssetError`s that
/// name the file and the place. Objects that are not taken with `Release` go with the builder.
class TreeBuilder final : private AssetReader {
public:
    /// `objects` is a list of root objects.
    TreeBuilder(const Json& objects, std::string fileName);
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder() override;

    /// Fills in at most that many more components.
    void ReadFields(std::size_t count = SIZE_MAX);
    /// 1 once all are filled in.
    float Progress() const;

    const std::vector<Ref<SceneObject>>& Roots() const { return m_Roots; }
    std::vector<Ref<SceneObject>> Release() { return std::exchange(m_Roots, {}); }

private:
    struct Entry {
        Component* component;
        std::string key;  ///< "Tweener#hide"
        Json* fields;
        std::string origin;
    };

    void Build(Json& description, Transform* parent, std::string origin);
    void ReadProperty(SceneObject& object, const std::string& key, const Json& value);
    void ReadRect(RectTransform& rect, const Json& description);
    std::string Place(const SceneObject& object, const std::string& origin) const;
    void DestroyRoots();

    Ref<Referable> Resolve(const ValueType& type, const std::string& reference) override;
    Transform& FindByPath(std::string_view path) const;

    std::string m_FileName;
    std::unique_ptr<Json> m_Document;
    std::vector<Ref<SceneObject>> m_Roots;
    std::vector<Entry> m_Entries;
    std::size_t m_Read = 0;
};

}  // namespace Engine
