#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// With its namespaces, joined by dots: "Kestrune.Pooling.ObjectPool".
std::string FullTypeName(const std::type_info& type);

/// Without them: "ObjectPool".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
