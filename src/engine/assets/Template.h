#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/JsonFwd.h"

namespace Engine {

class SceneObject;

/// A tree of objects that stands outside the scene, never active, to be copied with `Instantiate`.
class Template final : public Asset {
public:
    /// For loaders of other file formats: builds from the JSON form of one object, which may include templates.
    /// Errors name `fileName`.
    static std::unique_ptr<Template> FromJson(const Json& object, std::string_view fileName);

    ~Template() override;

    Ref<SceneObject> Root() const { return m_Root; }

    /// `Root` is set before any field is read, so templates may refer to themselves and to each other.
    void Build(const Json& object, std::string_view fileName);

private:
    Ref<SceneObject> m_Root;
};

}  // namespace Engine
