/*
 * Turns the record into XML text under a preference key and back. `Load` sets `SaveType`, which
 * supplies both the field description and the factory, so a load must come before any store.
 */
#include "templates/core/Save.h"

#include "engine/app/Application.h"
#include "engine/core/Records.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Preferences.h"
#include "foundation/core/Debug.h"

namespace Kestrune::Templates::Core {

using namespace Engine;

void Save::Store(const BaseData& data, std::string_view keyName) {
    // The record is polymorphic, so this names its actual class, not `BaseData`.
    const std::string name = ShortTypeName(typeid(data));
    if (!SaveType.value || *SaveType.value->type != typeid(data)) {
        throw InvalidCastError("A " + name + " cannot be stored: it is not the class of record that was loaded");
    }
    // The cast gives the address of the whole object, which the description of the derived class
    // needs.
    Preferences::SetString(keyName, WriteXmlText(*SaveType.value, dynamic_cast<const void*>(&data), name));
}

void Save::Delete(std::string_view keyName) {
    // The live record is untouched, so the next store writes the entry again.
    Preferences::DeleteKey(keyName);
}

std::shared_ptr<BaseData> Save::LoadRecord(const std::function<void()>& whenLoad, std::string_view keyName) {
    std::shared_ptr<BaseData> record = Read(keyName);
    if (!record) {
        record = SaveType.create();
        record->Version = Application::Version();
        Store(*record, keyName);
    }
    s_Loaded = record;
    if (whenLoad) whenLoad();
    OnLoad.Raise();
    return record;
}

std::shared_ptr<BaseData> Save::Read(std::string_view keyName) {
    if (!Preferences::HasKey(keyName)) return nullptr;
    // Constructing it already makes it `BaseData::Instance`; if reading fails, the one that
    // `LoadRecord` creates takes over.
    std::shared_ptr<BaseData> record = SaveType.create();
    try {
        ReadXmlText(*SaveType.value, dynamic_cast<void*>(record.get()), ShortTypeName(*SaveType.value->type),
                    Preferences::GetString(keyName));
    } catch (const Error& error) {
        Debug::LogWarningCat("[Save] The save cannot be read and is kept as ", Preferences::SetAside(keyName), ": ",
                             error.what());
        return nullptr;
    }
    return record;
}

}  // namespace Kestrune::Templates::Core
