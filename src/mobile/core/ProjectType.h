#pragma once

namespace Kestrune::MobileToolkit {

/// Chooses between the variants of the consent panels.
enum class ProjectType { Production, VZero };

}  // namespace Kestrune::MobileToolkit
