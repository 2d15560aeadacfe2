/*
 * Builds one object tree through `TreeBuilder` and keeps its root until the template is destroyed.
 */
#include "engine/assets/Template.h"

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Json.h"

namespace Engine {

std::unique_ptr<Template> Template::FromJson(const Json& object, std::string_view fileName) {
    auto result = std::make_unique<Template>();
    result->Build(object, fileName);
    return result;
}

void Template::Build(const Json& object, std::string_view fileName) {
    TreeBuilder builder(Json::array({object}), std::string(fileName));
    m_Root = builder.Roots().front();
    if (!object.contains("name")) m_Root->SetName(std::filesystem::path(fileName).stem());
    builder.ReadFields();
    // Takes the tree from the builder, whose destructor would otherwise destroy it. If reading
    // throws, that destructor does the cleaning up.
    builder.Release();
}

Template::~Template() {
    DestroyImmediate(m_Root);
}

}  // namespace Engine
