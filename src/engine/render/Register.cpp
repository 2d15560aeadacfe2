/*
 * Tells the registry what rendering adds to the engine: loaders by file extension, assets and enum
 * names for data files, components, and the work done in the phases of a frame. The picture
 * loaders first look for a JSON file of the same name, and then build the sprite or texture with
 * its settings or with defaults. RegisterRender is the entry point and runs the asset part before
 * the components and systems.
 */
#include "engine/render/Register.h"

#include "engine/app/Registry.h"
#include "engine/render/Batcher.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

/// The JSON files that stand beside a picture and say how it is to be used.
struct SpriteDescription final : Asset, Sprite::Settings {};

// The initial values hold for each field that the JSON leaves out; a texture with no JSON at all
// gets scale 1 and keeps the filter and wrap it was constructed with.
struct TextureDescription final : Asset {
    static void Describe(Fields<TextureDescription>& fields) {
        fields.Add("filter", &TextureDescription::filter);
        fields.Add("wrap", &TextureDescription::wrap);
        fields.Add("scale", &TextureDescription::scale);
    }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    float scale = 1.f;
};

// The picture "ui/button.png" gives the name "ui/button", and so looks for "ui/button.json". The
// file is checked for first, because a description is optional: without one the result is null and
// the loaders fall back to defaults.
template <class Description>
Ref<Description> DescriptionOf(const AssetFile& file) {
    const std::string name = std::filesystem::path(file.name).replace_extension();
    return Assets::FindFile(name + ".json") ? Assets::Find<Description>(name) : nullptr;
}

std::unique_ptr<Sprite> LoadSprite(const AssetFile& file) {
    const Ref<SpriteDescription> description = DescriptionOf<SpriteDescription>(file);
    // Copies just the Settings part of the description, so the sprite does not depend on the
    // description asset.
    return std::make_unique<Sprite>(PictureFile(file),
                                    description ? Sprite::Settings(*description) : Sprite::Settings());
}

std::unique_ptr<Texture> LoadTexture(const AssetFile& file) {
    const Ref<TextureDescription> description = DescriptionOf<TextureDescription>(file);
    // The scale has to be known at construction, while filter and wrap are set afterwards.
    auto texture = std::make_unique<Texture>(PictureFile(file), description ? description->scale : 1.f);
    if (description) {
        texture->SetFilter(description->filter);
        texture->SetWrap(description->wrap);
    }
    return texture;
}

void RegisterAssets(Registry& registry) {
    // The same extensions are registered for two asset types, so one picture can serve as a sprite
    // and as a texture.
    const std::vector<std::string> pictures{".svg", ".png", ".jpg"};
    registry.AddLoader<Sprite>(pictures, LoadSprite);
    registry.AddLoader<Texture>(pictures, LoadTexture);
    registry.AddLoader<Shader>({".shader"}, [](const AssetFile& file) { return std::make_unique<Shader>(file); });
    registry.AddLoader<ComputeShader>({".compute"},
                                      [](const AssetFile& file) { return std::make_unique<ComputeShader>(file); });
    // The descriptions are registered under the names of what they describe and not under their
    // own type names.
    registry.AddAsset<SpriteDescription>("Sprite");
    registry.AddAsset<TextureDescription>("Texture");
    registry.AddAsset<RenderTexture>();
    registry.AddAsset<CustomRenderTexture>();
    registry.AddAsset<Material>();
    registry.AddAsset<Mesh>();
    // The names are given without values, so their position is what ties them to the enumerators:
    // keep both in the same order. "RFloat" is third here as in TextureFormat.
    registry.AddEnum<TextureFilter>({"Linear", "Nearest"});
    registry.AddEnum<TextureWrap>({"Clamp", "Repeat"});
    registry.AddEnum<TextureFormat>({"Rgba8", "RgbaHalf", "RFloat", "Depth"});
    registry.AddEnum<Primitive>({"Quad", "Plane", "Cube", "RoundedCube", "Sphere", "Cylinder"});
}

}  // namespace

void RegisterRender(Registry& registry) {
    RegisterAssets(registry);

    registry.AddComponent<Camera>();
    registry.AddComponent<DirectionalLight>();
    registry.AddComponent<LineRenderer>();
    registry.AddComponent<MeshFilter>();
    registry.AddComponent<MeshRenderer>();
    registry.AddComponent<ParticleSystem>();
    registry.AddComponent<SpriteRenderer>();
    registry.AddEnum<ShadowCastingMode>({"Off", "On", "TwoSided", "ShadowsOnly"});
    registry.AddEnum<ParticleSystem::StopAction>({"None", "Disable", "Destroy", "Callback"});

    registry.AddSystem(Phase::Input, DebugLines::DropExpired);
    // The shared renderer is asked for when the phase runs, not while registering.
    registry.AddSystem(Phase::Draw, [] { FrameRenderer::Shared().RenderToWindow(); });
    registry.AddSystem(Phase::FrameEnd, [] { RenderTexture::TrimPool(false); });
    // The pool is emptied here and not left to the destruction of statics, because a render
    // texture frees its framebuffer and depth buffer only while there is a context.
    registry.AddSystem(Phase::Shutdown, [] {
        RenderTexture::TrimPool(true);
        FrameRenderer::ReleaseShared();
        Batcher::ReleaseShared();
    });
}

}  // namespace Engine
