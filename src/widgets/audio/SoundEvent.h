#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Enums.h"

namespace Kestrune::Audio {

/// A member of any registered enum, as the name of a sound. The default one is false and plays nothing.
class SoundEvent {
public:
    SoundEvent() = default;
    explicit SoundEvent(std::string name) : m_Name(std::move(name)) {}
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    SoundEvent(Enum member) : m_Name(Engine::EnumName(member)) {}

    explicit operator bool() const { return !m_Name.empty(); }
    const std::string& Name() const { return m_Name; }

    friend bool operator==(const SoundEvent&, const SoundEvent&) = default;

private:
    std::string m_Name;
};

}  // namespace Kestrune::Audio
