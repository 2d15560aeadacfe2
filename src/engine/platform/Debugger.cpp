/*
 * Linux gives the tracing process after "TracerPid:", with 0 for none. If the file cannot be read,
 * the answer is no and `Break` does nothing.
 */
#include "engine/platform/Debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace Engine::Debugger {

bool IsAttached() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "TracerPid:") {
    }
    int tracer = 0;
    return status >> tracer && tracer != 0;
}

void Break() {
    if (IsAttached()) std::raise(SIGTRAP);
}

}  // namespace Engine::Debugger
