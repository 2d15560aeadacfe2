#pragma once

#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/ValueType.h"

namespace Engine {

class Asset;

template <class T>
const ValueType& ValueTypeOf();

template <class T>
const RecordType& RecordTypeOf();

/// A class lists its stored fields once, in a public static `Describe`. That list drives loading from JSON,
/// `Instantiate`, JSON and XML records, marked fields and the two hooks. No class has a loader or copier of its own.
///
///     void Turret::Describe(Engine::Fields<Turret>& fields) {
///         fields.Inherit<Weapon>();
///         fields.Add("m_Target", &Turret::m_Target);
///         fields.AfterLoad(&Turret::RebuildIndex);
///     }
///
/// A class without a `Describe` of its own has its base's fields. A field may be:
/// - a bool, integer, float, double, `std::string` or registered enum;
/// - a vector, `Quat` (stored as Euler angles), `Color` or `Rect`;
/// - a `Ref` to an asset, a scene object, a component or a component's interface (complete types here);
/// - a record: any class with a `Describe`, `Curve` and `Gradient` among them;
/// - a `std::vector`, `std::optional` or `std::map<std::string, ...>` of any of these;
/// - a copyable class stored as another type, holding no reference to scene objects: it declares `using Stored = ...`,
///   `Stored ToStored() const` and `static T FromStored(const Stored&)`.
template <class T>
class Fields {
public:
    explicit Fields(RecordType& record) : m_Record(record) {}

    template <class Member, class Class>
    Field& Add(std::string_view name, Member Class::*declared) {
        Member T::*member = declared;
        static_assert(sizeof member == sizeof(std::ptrdiff_t));
        return m_Record.AddField(name, &ValueTypeOf<Member>, &Locate<Member>, &member);
    }

    template <class Base>
    void Inherit() {
        m_Record.AddBase(RecordTypeOf<Base>(),
                         [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); });
    }

    /// Runs before the fields are written out or copied from.
    void BeforeStore(void (T::*hook)()) { m_Record.AddBeforeStore(Bind(hook)); }

    /// Runs once the fields have been read or copied in. An error raised here is reported with the file and place.
    /// Scene objects that the fields refer to exist by then, but their own fields may not be set yet.
    void AfterLoad(void (T::*hook)()) { m_Record.AddAfterLoad(Bind(hook)); }

private:
    template <class Member>
    static void* Locate(void* record, const std::byte* stored) {
        Member T::*member;
        std::memcpy(&member, stored, sizeof member);
        return &(static_cast<T*>(record)->*member);
    }

    static RecordType::Hook Bind(void (T::*hook)()) {
        return [hook](void* record) { (static_cast<T*>(record)->*hook)(); };
    }

    RecordType& m_Record;
};

namespace Detail {

using Kind = ValueType::Kind;

template <class T, class Describer>
void RunDescribe(Fields<T>& fields, void (*describe)(Fields<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(fields);
    } else {
        fields.template Inherit<Describer>();
    }
}

template <class T>
ValueType Plain(Kind kind, int count = 0) {
    return {.kind = kind, .type = &typeid(T), .count = count, .assign = [](void* to, const void* from) {
                *static_cast<T*>(to) = *static_cast<const T*>(from);
            }};
}

template <class T, class Number>
ValueType Integer(Kind kind) {
    ValueType type = Plain<T>(kind);
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); };
    type.setInteger = [](void* value, std::int64_t number) {
        if (std::in_range<Number>(number)) *static_cast<T*>(value) = static_cast<T>(number);
        return std::in_range<Number>(number);
    };
    return type;
}

template <class T>
struct Container {};

template <class E>
struct Container<std::vector<E>> {
    using Element = E;
    static constexpr Kind KIND = Kind::List;
    static void Add(std::vector<E>& list, std::string_view, E&& element) { list.push_back(std::move(element)); }
    static void ForEach(const std::vector<E>& list, ValueType::Reader read) {
        for (const E& element : list) read({}, &element);
    }
};

template <class E>
struct Container<std::optional<E>> {
    using Element = E;
    static constexpr Kind KIND = Kind::Optional;
    static void Add(std::optional<E>& slot, std::string_view, E&& element) { slot = std::move(element); }
    static void ForEach(const std::optional<E>& slot, ValueType::Reader read) {
        if (slot) read({}, &*slot);
    }
};

template <class E, class Order>
struct Container<std::map<std::string, E, Order>> {
    using Element = E;
    using Map = std::map<std::string, E, Order>;
    static constexpr Kind KIND = Kind::Map;
    static void Add(Map& map, std::string_view key, E&& element) {
        map.insert_or_assign(std::string(key), std::move(element));
    }
    static void ForEach(const Map& map, ValueType::Reader read) {
        for (const auto& [key, element] : map) read(key, &element);
    }
};

template <class T>
ValueType ContainerType() {
    using Traits = Container<T>;
    return {.kind = Traits::KIND,
            .type = &typeid(T),
            .element = &ValueTypeOf<typename Traits::Element>,
            .forEach = [](const void* value,
                          ValueType::Reader read) { Traits::ForEach(*static_cast<const T*>(value), read); },
            .clear = [](void* value) { *static_cast<T*>(value) = T(); },
            .add =
                [](void* value, std::string_view key, ValueType::Writer fill) {
                    typename Traits::Element element{};
                    fill(&element);
                    Traits::Add(*static_cast<T*>(value), key, std::move(element));
                }};
}

template <class T>
ValueType ConvertedType() {
    ValueType type = Plain<T>(Kind::Converted);
    type.element = &ValueTypeOf<typename T::Stored>;
    type.forEach = [](const void* value, ValueType::Reader read) {
        const typename T::Stored stored = static_cast<const T*>(value)->ToStored();
        read({}, &stored);
    };
    type.add = [](void* value, std::string_view, ValueType::Writer fill) {
        typename T::Stored stored{};
        fill(&stored);
        *static_cast<T*>(value) = T::FromStored(stored);
    };
    return type;
}

template <class Target>
ValueType ReferenceType(const Ref<Target>*) {
    using Handle = Ref<Target>;
    return {
        .kind = std::is_convertible_v<Target*, const Asset*> ? Kind::AssetReference : Kind::ObjectReference,
        .type = &typeid(Target),
        .accepts = [](const Referable& target) { return dynamic_cast<const Target*>(&target) != nullptr; },
        .getReference = [](const void* value) { return static_cast<const Handle*>(value)->template As<Referable>(); },
        .setReference = [](void* value, Ref<Referable> to) { *static_cast<Handle*>(value) = to.As<Target>(); }};
}

template <class T>
ValueType MakeValueType() {
    if constexpr (std::is_enum_v<T>) {
        return Integer<T, std::underlying_type_t<T>>(Kind::Enum);
    } else if constexpr (std::is_integral_v<T>) {
        return Integer<T, T>(Kind::Integer);
    } else if constexpr (requires { Container<T>::KIND; }) {
        return ContainerType<T>();
    } else if constexpr (requires { typename T::Stored; }) {
        return ConvertedType<T>();
    } else if constexpr (requires { &T::Describe; }) {
        return {.kind = Kind::Record, .type = &typeid(T), .record = &RecordTypeOf<T>};
    } else {
        static_assert(
            requires(T * handle) { ReferenceType(handle); }, "This type cannot be a stored field.");
        return ReferenceType(static_cast<const T*>(nullptr));
    }
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType TYPE = Detail::MakeValueType<T>();
    return TYPE;
}

// clang-format off
template <> const ValueType& ValueTypeOf<bool>();
template <> const ValueType& ValueTypeOf<int>();
template <> const ValueType& ValueTypeOf<float>();
template <> const ValueType& ValueTypeOf<double>();
template <> const ValueType& ValueTypeOf<std::string>();
template <> const ValueType& ValueTypeOf<Vec2>();
template <> const ValueType& ValueTypeOf<Vec3>();
template <> const ValueType& ValueTypeOf<Vec4>();
template <> const ValueType& ValueTypeOf<Vec2i>();
template <> const ValueType& ValueTypeOf<Vec3i>();
template <> const ValueType& ValueTypeOf<Quat>();
template <> const ValueType& ValueTypeOf<Color>();
template <> const ValueType& ValueTypeOf<Rect>();
// clang-format on

template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType RECORD = [] {
        RecordType record;
        Fields<T> fields(record);
        if constexpr (requires { &T::Describe; }) Detail::RunDescribe(fields, &T::Describe);
        return record;
    }();
    return RECORD;
}

}  // namespace Engine
