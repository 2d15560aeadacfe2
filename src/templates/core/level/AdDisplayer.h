#pragma once

#include "templates/core/BaseAdDisplayer.h"
#include "templates/core/level/BaseData_Level.h"

namespace Kestrune::Templates::Level {

/// An ad displayer that keeps the first levels free of interstitials.
class AdDisplayer : public Core::BaseAdDisplayer {
public:
    static void Describe(Engine::Fields<AdDisplayer>& fields) {
        fields.Inherit<BaseAdDisplayer>();
        fields.Add("m_LevelIndexBeforeFirstAd", &AdDisplayer::m_LevelIndexBeforeFirstAd);
    }

protected:
    bool CanShowAd() const override { return BaseData_Level::Instance().Level > m_LevelIndexBeforeFirstAd; }

private:
    int m_LevelIndexBeforeFirstAd = 1;  ///< The last level without ads, counted from 0.
};

}  // namespace Kestrune::Templates::Level
