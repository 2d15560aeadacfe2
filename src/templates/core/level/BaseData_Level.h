/*
 * Adds the level number to the save record and gives typed access to the live one, which must be
 * of this class or derive from it.
 */
#pragma once

#include "templates/core/BaseData.h"

namespace Kestrune::Templates::Level {

class BaseData_Level : public Core::BaseData {
public:
    static void Describe(Engine::Fields<BaseData_Level>& fields) {
        fields.Inherit<BaseData>();
        fields.Add("Level", &BaseData_Level::Level);
    }

    static BaseData_Level& Instance() { return InstanceAs<BaseData_Level>(); }

    int Level = 0;  ///< The first level is 0.
};

}  // namespace Kestrune::Templates::Level
