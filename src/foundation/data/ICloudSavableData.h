#pragma once

#include <string>

#include "foundation/data/ObjectStream.h"

/// A value that can be sent to a cloud save, and merged with what comes back.
class ICloudSavableData {
public:
    virtual ~ICloudSavableData() = default;

    virtual std::string GetNameForCloud() const = 0;
    virtual std::string GetValueForCloud() const = 0;
    /// Raises `InvalidCastError` for a value of another type.
    virtual void MergeWithCloudValue(const Kestrune::PrefsFields::StoredObject& cloudSave) = 0;
};
