/*
 * Runs a web request from its headers to its callback. The sender leaves notes on the blackboard,
 * and the callback, which receives the request itself, can read them back. Completion is noticed
 * by polling, either in `Update` or in the routine.
 */
#include "foundation/web/ExtendedWebRequest.h"

#include "engine/core/Errors.h"
#include "foundation/core/Debug.h"

namespace Kestrune::ExtendedWebRequests {

// The routine reads this object again after each frame, so the request must outlive it.
Engine::Routine ExtendedWebRequest::AsyncOperation() const {
    while (!IsDone()) co_await Engine::NextFrame();
}

void ExtendedWebRequest::SetRequestHeader(std::string key, std::string value) {
    m_WebRequest.SetRequestHeader(std::move(key), std::move(value));
}

void ExtendedWebRequest::SetBlackboard(std::string dataKey, std::any dataValue) {
    // A literal arrives as a `const char*`, which the cast to `std::string` in `GetBlackboard`
    // would not match.
    if (const auto* literal = std::any_cast<const char*>(&dataValue)) dataValue = std::string(*literal);
    // `try_emplace` leaves an existing entry as it was.
    if (!m_Blackboard.try_emplace(dataKey, std::move(dataValue)).second) {
        throw Engine::ArgumentError("The blackboard already has '" + dataKey + "'");
    }
}

std::string ExtendedWebRequest::GetBlackboard(const std::string& dataKey) const {
    const auto found = m_Blackboard.find(dataKey);
    if (found == m_Blackboard.end()) throw Engine::KeyNotFoundError("The blackboard has no '" + dataKey + "'");
    // The pointer form gives null for another type, where the reference form would throw
    // `std::bad_any_cast`.
    const auto* text = std::any_cast<std::string>(&found->second);
    if (!text) throw Engine::InvalidCastError("The blackboard's '" + dataKey + "' is not a text");
    return *text;
}

bool ExtendedWebRequest::Update() {
    if (!IsDone()) return false;
    if (m_WebRequest.GetResult() != Engine::WebRequest::Result::Success) {
        Debug::LogErrorCat("[EnginePackageParser] Error while processing web request for ", m_WebRequest.Url(), ": ",
                           m_WebRequest.ErrorText());
    }
    // A copy, since the callback may destroy this request.
    if (const Callback callback = m_Callback) callback(*this);
    // No member may be used after the callback.
    return true;
}

}  // namespace Kestrune::ExtendedWebRequests
