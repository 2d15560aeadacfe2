#pragma once

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/wendle/ProtectedSingletonBehaviour.h"

namespace tarnwick::ZUB {

/// A short message that pops up, rises and fades. One that is asked for while another shows is dropped.
/// The static methods need the one in the scene.
class ErrorDisplayer final : public Wendle::Patterns::ProtectedSingletonBehaviour<ErrorDisplayer> {
public:
    static constexpr const char* AD_LOAD_ERROR_ID = "MSG/AdLoadFail";
    static constexpr const char* AD_NOT_WATCHED_ERROR_ID = "MSG/AdNotWatched";
    static constexpr const char* CURRENCY_ERROR_ID = "MSG/NotEnoughCurrency";

    static void Describe(Engine::Fields<ErrorDisplayer>& fields);

    static void DisplayError(std::string textId);
    static void DisplayAdNotReadyError() { DisplayError(AD_LOAD_ERROR_ID); }
    static void DisplayAdNotWatchedError() { DisplayError(AD_NOT_WATCHED_ERROR_ID); }
    static void DisplayCurrencyError() { DisplayError(CURRENCY_ERROR_ID); }

private:
    void OnCreate() override;
    Engine::Routine Co_Display(std::string textId);

    Engine::Ref<Engine::RectTransform> m_ErrorObject;  ///< Another object than this one, which must stay active.
    Engine::Ref<Engine::Text> m_TextMessage;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;

    Engine::Vec2 m_InitialAnchorPosition;
    Engine::RoutineHandle m_ErrorRoutine;
};

}  // namespace tarnwick::ZUB
