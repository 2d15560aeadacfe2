#pragma once

#include <string>

/// Hints for a tool that shows a class's members. The running program does not act on them.
namespace Kestrune::Core {

/// Asks for a button that calls a method. Without a label, the method's name serves.
struct ButtonAttribute {
    std::string Label;
};

/// Asks for a field to be shown but not edited: `fields.Add("m_Id", &Skin::m_Id).Mark(ReadOnlyAttribute())`.
struct ReadOnlyAttribute {};

}  // namespace Kestrune::Core
