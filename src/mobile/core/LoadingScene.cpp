/*
 * Copies the manager's progress into the bar on each update; it keeps no progress itself and needs
 * a live manager instance.
 */
#include "mobile/core/LoadingScene.h"

#include "engine/ui/Image.h"
#include "mobile/core/MobileToolkitManager.h"

namespace Kestrune::SplashScreen {

void LoadingScene::Describe(Engine::Fields<LoadingScene>& fields) {
    fields.Add("m_LoadingBar", &LoadingScene::m_LoadingBar);
}

void LoadingScene::OnUpdate() {
    m_LoadingBar->SetFillAmount(MobileToolkit::MobileToolkitManager::Instance()->LoadingProgress());
}

}  // namespace Kestrune::SplashScreen
