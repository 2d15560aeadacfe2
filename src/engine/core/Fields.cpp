/*
 * Defines the value descriptions of the basic field types, which Fields.h declares as
 * specialisations. They take precedence over the generic MakeValueType, which would treat bool as
 * an integer and has no branch for float. Each description is built on the first request and then
 * shared by reference.
 */
#include "engine/core/Fields.h"

namespace Engine {

namespace {

using Detail::Kind;

template <class T, Kind KIND, int COUNT = 0>
const ValueType& BuiltIn() {
    static const ValueType TYPE = Detail::Plain<T>(KIND, COUNT);
    return TYPE;
}

}  // namespace

// clang-format off
template <> const ValueType& ValueTypeOf<bool>() { return BuiltIn<bool, Kind::Bool>(); }
template <> const ValueType& ValueTypeOf<float>() { return BuiltIn<float, Kind::Float>(); }
template <> const ValueType& ValueTypeOf<double>() { return BuiltIn<double, Kind::Double>(); }
template <> const ValueType& ValueTypeOf<std::string>() { return BuiltIn<std::string, Kind::Text>(); }
// The count is the number of components, so Vec2 and Vec2i differ in kind but both have 2.
template <> const ValueType& ValueTypeOf<Vec2>() { return BuiltIn<Vec2, Kind::Floats, 2>(); }
template <> const ValueType& ValueTypeOf<Vec3>() { return BuiltIn<Vec3, Kind::Floats, 3>(); }
template <> const ValueType& ValueTypeOf<Vec4>() { return BuiltIn<Vec4, Kind::Floats, 4>(); }
template <> const ValueType& ValueTypeOf<Rect>() { return BuiltIn<Rect, Kind::Floats, 4>(); }
template <> const ValueType& ValueTypeOf<Vec2i>() { return BuiltIn<Vec2i, Kind::Ints, 2>(); }
template <> const ValueType& ValueTypeOf<Vec3i>() { return BuiltIn<Vec3i, Kind::Ints, 3>(); }
template <> const ValueType& ValueTypeOf<Quat>() { return BuiltIn<Quat, Kind::Rotation>(); }
template <> const ValueType& ValueTypeOf<Color>() { return BuiltIn<Color, Kind::Color, 4>(); }
// clang-format on

template <>
const ValueType& ValueTypeOf<int>() {
    // Plain supplies only assignment. An int also needs the integer getter and the range-checked
    // setter, which MakeValueType adds.
    static const ValueType TYPE = Detail::MakeValueType<int>();
    return TYPE;
}

}  // namespace Engine
