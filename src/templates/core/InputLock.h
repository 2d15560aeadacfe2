#pragma once

#include <string>

#include "controls/hub/ControlManager.h"

namespace Kestrune::Templates::Core {

/// Holds a named lock of the input hub for as long as it lives. As a routine's local, it lets go however the routine
/// ends.
class InputLock {
public:
    explicit InputLock(std::string name) : m_Name(std::move(name)) {
        Controls::ControlManager::Instance().AddLock(m_Name);
    }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
    ~InputLock() { Controls::ControlManager::Instance().ReleaseLock(m_Name); }

private:
    std::string m_Name;
};

}  // namespace Kestrune::Templates::Core
