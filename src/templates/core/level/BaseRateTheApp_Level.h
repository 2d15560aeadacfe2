#pragma once

#include "templates/core/BaseRateTheApp.h"
#include "templates/core/level/BaseData_Level.h"

namespace Kestrune::Templates::Level {

/// Asks for a rating on one level. A player who starts the scene on that level or beyond is not asked.
class BaseRateTheApp_Level : public Core::BaseRateTheApp {
public:
    static void Describe(Engine::Fields<BaseRateTheApp_Level>& fields) {
        fields.Inherit<BaseRateTheApp>();
        fields.Add("m_RateLevel", &BaseRateTheApp_Level::m_RateLevel);
    }

protected:
    bool ShouldDestroy() const override { return BaseData_Level::Instance().Level >= m_RateLevel - 1; }
    bool ShouldPromptRateDialog() const override { return BaseData_Level::Instance().Level == m_RateLevel - 1; }

private:
    int m_RateLevel = 5;  ///< Counted from 1.
};

}  // namespace Kestrune::Templates::Level
