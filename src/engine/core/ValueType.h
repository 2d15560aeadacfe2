#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"

/// Run-time descriptions of stored values, which `Fields` makes and the readers, writers and the copier walk.
/// Code that only declares fields needs nothing from here.
namespace Engine {

class RecordType;

struct ValueType {
    enum class Kind {
        Bool,
        Integer,
        Enum,
        Float,
        Double,
        Text,
        Floats,  ///< `count` floats in a row: vectors and rectangles.
        Ints,
        Color,
        Rotation,
        List,
        Optional,
        Map,
        Converted,  ///< Stored in the form of another type, its `element`.
        Record,
        AssetReference,
        ObjectReference,
    };

    using Reader = FunctionRef<void(std::string_view key, const void* element)>;
    using Writer = FunctionRef<void(void* element)>;

    Kind kind;
    const std::type_info* type = nullptr;  ///< Of the value; for a reference, of what it points at.
    int count = 0;

    /// Set when a plain assignment copies the value rightly, because nothing in it needs remapping or hooks.
    void (*assign)(void* to, const void* from) = nullptr;

    // Integer, Enum
    std::int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, std::int64_t number) = nullptr;  ///< False when it does not fit.

    // List, Optional, Map, Converted
    const ValueType& (*element)() = nullptr;
    void (*forEach)(const void* value, Reader read) = nullptr;
    void (*clear)(void* value) = nullptr;
    void (*add)(void* value, std::string_view key, Writer fill) = nullptr;

    // Record
    const RecordType& (*record)() = nullptr;

    // AssetReference, ObjectReference
    bool (*accepts)(const Referable& target) = nullptr;
    Ref<Referable> (*getReference)(const void* value) = nullptr;
    void (*setReference)(void* value, Ref<Referable> target) = nullptr;
};

/// One stored field of a record.
class Field {
public:
    using Upcast = void* (*)(void* record);
    using Locate = void* (*)(void* record, const std::byte* member);

    const std::string& Name() const { return m_Name; }
    const ValueType& Type() const { return m_Type(); }

    /// The field's address in a record of the described type.
    void* In(void* record) const;

    /// Attaches any value to the field, for code that walks a class's fields to find.
    Field& Mark(std::any mark);

    template <class M>
    const M* FindMark() const {
        for (const std::any& mark : m_Marks) {
            if (const M* found = std::any_cast<M>(&mark)) return found;
        }
        return nullptr;
    }

private:
    friend class RecordType;

    std::string m_Name;
    const ValueType& (*m_Type)() = nullptr;
    std::vector<Upcast> m_Upcasts;  ///< From the described type down to the base that declares the member.
    Locate m_Locate = nullptr;
    std::byte m_Member[sizeof(std::ptrdiff_t)]{};
    std::vector<std::any> m_Marks;
};

/// The stored fields and hooks of a class, its bases' first.
class RecordType {
public:
    using Hook = std::function<void(void* record)>;

    const std::vector<Field>& AllFields() const { return m_Fields; }
    const Field* FindField(std::string_view name) const;
    void RunBeforeStore(void* record) const;
    void RunAfterLoad(void* record) const;

    Field& AddField(std::string_view name, const ValueType& (*type)(), Field::Locate locate, const void* member);
    void AddBase(const RecordType& base, Field::Upcast upcast);
    void AddBeforeStore(Hook hook);
    void AddAfterLoad(Hook hook);

private:
    std::vector<Field> m_Fields;
    std::vector<Hook> m_BeforeStore;
    std::vector<Hook> m_AfterLoad;
};

}  // namespace Engine
