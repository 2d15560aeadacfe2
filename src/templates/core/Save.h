#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "templates/core/BaseData.h"

namespace Kestrune::Templates::Core {

/// Keeps a save record as XML in one entry of the preference store, under a root element named after its class.
class Save {
public:
    static constexpr std::string_view KEYNAME = "SAVE";

    /// Raised by every `Load`, after its `whenLoad`.
    static inline Engine::Event<> OnLoad;

    /// The stored record, or else a new one, which is stored at once. An entry that cannot be read is kept under
    /// another key, with a warning. The record becomes `BaseData::Instance` and lives at least until the next load,
    /// and `T` becomes the `SaveType`.
    template <class T>
    static std::shared_ptr<T> Load(const std::function<void()>& whenLoad = {}, std::string_view keyName = KEYNAME) {
        SaveType = {&Engine::ValueTypeOf<T>(), [] { return std::shared_ptr<BaseData>(std::make_shared<T>()); }};
        return std::static_pointer_cast<T>(LoadRecord(whenLoad, keyName));
    }

    /// Writes every field of the record's own class. Raises `InvalidCastError` when that is not the `SaveType`.
    static void Store(const BaseData& data, std::string_view keyName = KEYNAME);

    static void Delete(std::string_view keyName = KEYNAME);
    static void DeleteKey(std::string_view keyName = KEYNAME) { Delete(keyName); }

private:
    struct RecordClass {
        const Engine::ValueType* value;
        std::shared_ptr<BaseData> (*create)();
    };

    static std::shared_ptr<BaseData> LoadRecord(const std::function<void()>& whenLoad, std::string_view keyName);
    /// Null when there is no readable entry.
    static std::shared_ptr<BaseData> Read(std::string_view keyName);

    static inline RecordClass SaveType{};
    static inline std::shared_ptr<BaseData> s_Loaded;
};

}  // namespace Kestrune::Templates::Core
