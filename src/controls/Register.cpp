#include "controls/Register.h"

namespace Kestrune::Controls {

using namespace Engine;

void Register(Registry&) {}

}  // namespace Kestrune::Controls
