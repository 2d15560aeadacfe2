#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/WebRequest.h"
#include "engine/scene/Routine.h"

namespace Kestrune::ExtendedWebRequests {

/// A web request with a callback, and a blackboard on which its sender leaves notes for that callback. The owner calls
/// `Update` once a frame until it returns true. It never holds up a frame.
class ExtendedWebRequest {
public:
    using Callback = std::function<void(ExtendedWebRequest&)>;

    ExtendedWebRequest(Engine::WebRequest request, Callback callback)
        : m_WebRequest(std::move(request)), m_Callback(std::move(callback)) {}
    virtual ~ExtendedWebRequest() = default;

    /// For its result, status and time limit.
    Engine::WebRequest& WebRequest() { return m_WebRequest; }
    /// The answer's body.
    const std::string& DownloadHandler() const { return m_WebRequest.Text(); }
    bool IsDone() const { return m_WebRequest.IsDone(); }
    /// For a routine that owns the request and would rather wait than poll. It does not call the callback.
    Engine::Routine AsyncOperation() const;

    void SetRequestHeader(std::string key, std::string value);
    void SendWebRequest() { m_WebRequest.Send(); }

    /// Raises `ArgumentError` for a key that is already there.
    void SetBlackboard(std::string dataKey, std::any dataValue);
    /// Raises `KeyNotFoundError`, and `InvalidCastError` for an entry that is not a text.
    std::string GetBlackboard(const std::string& dataKey) const;

    /// Once the request is done: logs its failure, if it failed, calls the callback either way and returns true.
    /// It does so again at every further call.
    bool Update();

private:
    Engine::WebRequest m_WebRequest;
    std::map<std::string, std::any> m_Blackboard;
    Callback m_Callback;
};

class ExtendedGetWebRequest : public ExtendedWebRequest {
public:
    ExtendedGetWebRequest(std::string url, Callback callback)
        : ExtendedWebRequest(Engine::WebRequest::Get(std::move(url)), std::move(callback)) {}
};

/// A form POST. `postData` is sent as it is.
class ExtendedPostWebRequest : public ExtendedWebRequest {
public:
    ExtendedPostWebRequest(std::string url, std::string postData, Callback callback)
        : ExtendedWebRequest(Engine::WebRequest::Post(std::move(url), std::move(postData)), std::move(callback)) {}
};

}  // namespace Kestrune::ExtendedWebRequests
