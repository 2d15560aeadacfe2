#pragma once

namespace Engine::Debugger {

bool IsAttached();
/// Stops in the debugger, from where the program can go on. Without one it does nothing.
void Break();

}  // namespace Engine::Debugger
