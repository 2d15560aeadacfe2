#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The 32 layers that cameras and physics queries select by. assets/project.json names them; 0 is "Default".
namespace Layers {

inline constexpr int COUNT = 32;

/// -1 for an unknown name.
int Find(std::string_view name);
/// Raises `ArgumentError` for an unknown name.
int Get(std::string_view name);
/// Empty for a layer without a name.
std::string NameOf(int layer);
void SetNames(std::vector<std::string> names);

}  // namespace Layers

/// A set of layers. Stored as a list of names, in which "Everything" adds all and "!Name" takes one out again.
struct LayerMask {
    using Stored = std::vector<std::string>;
    static LayerMask FromStored(const Stored& names);
    Stored ToStored() const;

    static constexpr LayerMask Everything() { return {~std::uint32_t{0}}; }

    bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    LayerMask With(int layer) const { return {bits | 1u << layer}; }
    LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
    friend bool operator==(const LayerMask&, const LayerMask&) = default;

    std::uint32_t bits = 0;
};

}  // namespace Engine
