#pragma once

#include "foundation/data/PrefsField.h"

/// The kinds of `PrefsField`.
namespace Kestrune::PrefsFields {

class BoolPrefsField : public PrefsField<bool> {
public:
    using PrefsField::PrefsField;

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

    void ToggleValue() { SetValue(!GetValue()); }
};

class IntPrefsField : public PrefsField<int> {
public:
    using PrefsField::PrefsField;

    /// Wraps around at the ends of the range.
    void AlterValue(int diff) { SetValue(static_cast<int>(std::int64_t{GetValue()} + diff)); }
};

class FloatPrefsField : public PrefsField<float> {
public:
    FloatPrefsField(std::string fieldName, float defaultValue) : PrefsField(std::move(fieldName), defaultValue) {}

    void AlterValue(float diff) { SetValue(GetValue() + diff); }
};

class DoublePrefsField : public PrefsField<double> {
public:
    using PrefsField::PrefsField;

    /// Turns what an `IntPrefsField` of that name stored into a double. Raises `InvalidCastError` for anything else.
    static void MigrateFromInt(const std::string& fieldName);

    void AlterValue(double val) { SetValue(GetValue() + val); }
};

class DecimalPrefsField : public PrefsField<Core::Decimal> {
public:
    using PrefsField::PrefsField;

    void AlterValue(Core::Decimal val) { SetValue(GetValue() + val); }
};

class StringPrefsField : public PrefsField<std::string> {
public:
    using PrefsField::PrefsField;
};

/// `T` needs an `EnumIdentity`.
template <class T>
class EnumPrefsField : public PrefsField<T> {
    static_assert(std::is_enum_v<T>, "[EnumPrefsField] T must be an enumerated type");

public:
    EnumPrefsField(std::string fieldName, T defaultValue) : PrefsField<T>(std::move(fieldName), defaultValue) {}
};

}  // namespace Kestrune::PrefsFields
