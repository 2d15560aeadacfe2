/*
 * Reads the project file into one static object, which `Current` hands out by reference and which
 * is empty until `Load` has run.
 */
#include "engine/assets/Project.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Json.h"
#include "engine/scene/Layers.h"

namespace Engine {

namespace {
Project s_Project;
}

void Project::Describe(Fields<Project>& fields) {
    fields.Add("name", &Project::name);
    fields.Add("version", &Project::version);
    fields.Add("scenes", &Project::scenes);
    fields.Add("layers", &Project::layers);
}

void Project::Load() {
    const AssetFile file = AssetStore::JsonFileNamed("project");
    AssetStore::Blaming(file.name, [&] {
        AssetReader().Read(ValueTypeOf<Project>(), &s_Project, ParseJson(file.Read()));
        // Set inside the blamed block, so that an error about the layer names also mentions the
        // project file.
        Layers::SetNames(s_Project.layers);
    });
}

const Project& Project::Current() {
    return s_Project;
}

}  // namespace Engine
