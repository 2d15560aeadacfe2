/*
 * Carries out one HTTP request with libcurl on the transfer's own thread. The constructor starts
 * the thread, which sets up an easy handle, drives it through a multi handle so that a stop
 * request can interrupt the waiting, and stores either the status and body or an error text. The
 * finished flag is set last and tells the owner that the response may be taken.
 */
#include "engine/platform/HttpTransfer.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

namespace Engine {
namespace {

// 256 MiB, counted after decompression, since curl hands over decoded bytes.
constexpr std::size_t MAX_BODY_SIZE = 256 << 20;
constexpr long MAX_REDIRECTS = 10;

// The function is part of the deleter's type, so the pointer needs no deleter value at
// construction.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Curl's item size is always 1, so `count` is in bytes. Returning less than that makes curl end
// the transfer with a write error.
std::size_t AppendBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MAX_BODY_SIZE) return 0;
    body.append(bytes, count);
    return count;
}

curl_slist* HeaderList(const HttpTransfer::Request& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // Curl sends a header with an empty value only in the form "Name;", as "Name:" would
        // remove the header. The list copies the string, so a temporary will do.
        list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    return list;
}

/// Drives the transfer until it ends or is cancelled.
CURLcode Run(CURL* easy, std::stop_token stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // This is a call curl allows from another thread, and a wake-up sent before the poll begins
    // still ends it. Declared after `multi`, the callback is gone before the handle is freed.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
    // There is no message if the transfer was stopped or the multi handle failed. The result is
    // copied before the handle is removed, since the message does not outlive that.
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

HttpTransfer::Response Perform(const HttpTransfer::Request& request, std::stop_token stop) {
    HttpTransfer::Response response;
    const Owned<curl_slist, curl_slist_free_all> headers(HeaderList(request));
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    // The option is variadic and converts nothing, so numbers have to be passed as `long`, hence
    // 1L.
    const auto set = [&easy](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000.f)));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or a cancelled transfer would wait for its name look-up.
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, AppendBody);
    set(CURLOPT_WRITEDATA, &response.body);
    // Curl does not copy the body, so the request has to outlive the transfer. The explicit size
    // lets it contain zero bytes.
    if (request.postBody) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
        set(CURLOPT_POSTFIELDS, request.postBody->data());
    }

    const CURLcode code = Run(easy.get(), stop);
    // A failure drops any part of the body that has arrived. A status such as 404 is no failure
    // here: it comes back with its body.
    if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.code = static_cast<int>(status);
    return response;
}

}  // namespace

HttpTransfer::HttpTransfer(Request request)
    : m_Thread([this, request = std::move(request)](std::stop_token stop) {
          // The first transfer to run initializes curl, and others starting meanwhile wait for it.
          static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
          m_Response = STARTED == CURLE_OK ? Perform(request, stop) : Response{.error = curl_easy_strerror(STARTED)};
          // Set after the response is written, so a thread that sees the flag also sees the whole
          // response.
          m_Finished = true;
      }) {}

}  // namespace Engine
