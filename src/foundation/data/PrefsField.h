#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/platform/Preferences.h"
#include "foundation/core/Debug.h"
#include "foundation/data/ICloudSavableData.h"

namespace Kestrune::PrefsFields {

/// Only `Replace` takes the cloud's value; with the others a merge keeps the local one.
enum class MergeMethod { Replace, Lowest, Highest, Add };

/// The names under which an enum is stored. Specialize it for each enum that a field holds, and never change it:
///
///     template <>
///     struct Kestrune::PrefsFields::EnumIdentity<Shop::Tab> {
///         static constexpr const char* MODULE = "Kestrune.Templates";
///         static constexpr const char* TYPE_NAME = "Kestrune.Templates.Shop+Tab";
///     };
template <class E>
struct EnumIdentity;

/// One typed value in the preference store. It loads when constructed, and writes its default at once when the store
/// has none. Changes stay in memory until `Save`. A stored value that cannot be read is logged and left where it is.
template <class T>
class PrefsField : public ICloudSavableData {
public:
    using MergeMethod = PrefsFields::MergeMethod;

    PrefsField(std::string fieldName, T defaultValue, MergeMethod mergeMethod = MergeMethod::Replace)
        : m_FieldName(std::move(fieldName)), m_FieldValue(std::move(defaultValue)), m_MergeMethod(mergeMethod) {
        try {
            Load();
        } catch (const Engine::Error& error) {
            Debug::LogErrorCat("Loading of ", m_FieldName, " failed. Resetting to default values");
            Debug::LogError(error.what());
        }
    }

    /// Moves a stored value to another field name, if there is one.
    static void MigrateValue(const std::string& oldName, const std::string& newName) {
        const std::string text = ReadStored(oldName);
        if (text == NULL_FIELD) return;
        Engine::Preferences::DeleteKey(StringExtensions::Binarise(oldName));
        Engine::Preferences::SetString(StringExtensions::Binarise(newName), text);
    }

    const T& GetValue() const { return m_FieldValue; }

    void SetValue(T value) {
        m_FieldValue = std::move(value);
        m_IsDirty = true;
    }

    /// Puts a changed value in the store. With `saveNow` the store goes to disk now, not at the end of the frame.
    void Save(bool saveNow = false) {
        if (std::exchange(m_IsDirty, false)) Engine::Preferences::SetString(GetNameForCloud(), GetValueForCloud());
        if (saveNow) Engine::Preferences::Save();
    }

    /// Raises `FormatError` or `InvalidCastError` for a stored text that is not a `T`.
    const T& Load() {
        const std::string text = ReadStored(m_FieldName);
        if (text == NULL_FIELD) {
            m_IsDirty = true;
            Save(true);
        } else {
            m_FieldValue = Unbox(StringExtensions::Debinarise(text));
        }
        return m_FieldValue;
    }

    std::string GetNameForCloud() const final { return StringExtensions::Binarise(m_FieldName); }
    std::string GetValueForCloud() const final { return StringExtensions::Binarise(Box(m_FieldValue)); }

    void MergeWithCloudValue(const StoredObject& cloudSave) final {
        MergeWithCloudValue(Unbox(cloudSave));
        Save(true);
    }

    virtual void MergeWithCloudValue(T cloudSave) {
        if (m_MergeMethod == MergeMethod::Replace) SetValue(std::move(cloudSave));
    }

protected:
    /// What the store answers for a missing key.
    static constexpr std::string_view NULL_FIELD = "#NULL#";

    static std::string ReadStored(const std::string& fieldName) {
        return Engine::Preferences::GetString(StringExtensions::Binarise(fieldName), NULL_FIELD);
    }

    std::string m_FieldName;
    T m_FieldValue;
    MergeMethod m_MergeMethod;
    bool m_IsDirty = false;

private:
    static StoredObject Box(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return StoredEnum{EnumLibrary(), EnumIdentity<T>::TYPE_NAME, static_cast<int>(value)};
        } else {
            return value;
        }
    }

    static std::string EnumLibrary() {
        return Debug::Cat(EnumIdentity<T>::MODULE, ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    }

    static T Unbox(const StoredObject& object) {
        if constexpr (std::is_enum_v<T>) {
            const auto* member = std::get_if<StoredEnum>(&object);
            // An enum of the same name from another library is another type.
            if (member && member->typeName == EnumIdentity<T>::TYPE_NAME && member->library == EnumLibrary()) {
                return static_cast<T>(member->value);
            }
        } else if (const T* value = std::get_if<T>(&object)) {
            return *value;
        }
        throw Engine::InvalidCastError("The stored value is of another type");
    }
};

}  // namespace Kestrune::PrefsFields
