#pragma once

#include <map>

#include "foundation/core/SingletonBehaviour.h"
#include "templates/shop/BaseSkinPreview.h"

namespace Kestrune::Shop {

/// Knows the previews among its active descendants. Of two for one unlock method, the first counts.
class SkinPreviewManager : public Kestrune::Core::Singletons::SingletonBehaviour<SkinPreviewManager> {
public:
    /// False when that method has none.
    Engine::Ref<BaseSkinPreview> GetPreview(Skins::SkinUnlockMethod method) const {
        const auto found = m_SkinUnlockMethodBaseSkinPreviews.find(method);
        return found == m_SkinUnlockMethodBaseSkinPreviews.end() ? nullptr : found->second;
    }

private:
    void OnCreate() override {
        for (const auto preview : GetComponentsInChildren<BaseSkinPreview>()) {
            m_SkinUnlockMethodBaseSkinPreviews.try_emplace(preview->SkinUnlockMethod(), preview);
        }
    }

    std::map<Skins::SkinUnlockMethod, Engine::Ref<BaseSkinPreview>> m_SkinUnlockMethodBaseSkinPreviews;
};

}  // namespace Kestrune::Shop
