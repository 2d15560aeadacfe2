#pragma once

#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

namespace Kestrune::MobileToolkit::Common {

/// Base of the three settings assets, which live in assets/KestruneConfig/Resources.
class MTSettingsFile : public Engine::Asset {
public:
    /// False when there is no such asset. Raises `InvalidCastError` when it is of another kind.
    template <class T>
    static Engine::Ref<T> GetSettings(std::string_view resourcePath, std::string_view /*assetPath*/) {
        const auto asset = Engine::Assets::Find<Engine::Asset>(resourcePath);
        if (asset && !asset.template As<T>()) {
            throw Engine::InvalidCastError(std::string(resourcePath) + " holds another kind of asset");
        }
        return asset.template As<T>();
    }

protected:
    MTSettingsFile() = default;
};

}  // namespace Kestrune::MobileToolkit::Common
