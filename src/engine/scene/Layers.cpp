/*
 * Keeps one list of names in which the position is the layer's number, and uses it to turn masks
 * into names and back.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

constexpr std::string_view EVERYTHING = "Everything";
std::vector<std::string> s_Names;

}  // namespace

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(s_Names, name);
    return found == s_Names.end() ? -1 : static_cast<int>(found - s_Names.begin());
}

int Layers::Get(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw ArgumentError(fmt::format("there is no layer \"{}\"", name));
    return layer;
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < std::ssize(s_Names) ? s_Names[layer] : std::string();
}

void Layers::SetNames(std::vector<std::string> names) {
    if (names.size() > COUNT) throw OutOfRangeError("there can be no more than 32 layers");
    // Masks hold bits and not names, so a mask made earlier now stands for whatever names have
    // those positions.
    s_Names = std::move(names);
}

LayerMask LayerMask::FromStored(const Stored& names) {
    LayerMask mask;
    for (const std::string& name : names) {
        // Entries apply in order. If "Water" is layer 1, "Everything", "!Water" gives all bits but
        // bit 1, while "!Water", "Everything" gives all 32.
        mask = name == EVERYTHING      ? Everything()
               : name.starts_with('!') ? mask.Without(Layers::Get(name.substr(1)))
                                       : mask.With(Layers::Get(name));
    }
    return mask;
}

LayerMask::Stored LayerMask::ToStored() const {
    // Tested first so that a full mask is stored as one word and loads as full even if more layers
    // are named later.
    if (*this == Everything()) return {std::string(EVERYTHING)};
    Stored names;
    for (int layer = 0; layer < std::ssize(s_Names); ++layer) {
        if (Contains(layer)) names.push_back(s_Names[layer]);
    }
    return names;
}

}  // namespace Engine
