// HTTP GET of a small text document. Transfers run on libcurl's multi interface, which the frame loop
// polls once a frame on the main thread (no thread of ours), so callbacks arrive between frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct HttpResult {
    bool ok = false;   // a 1xx-3xx answer arrived whole within the limits
    long status = 0;   // the last HTTP status (0 when no answer came)
    std::string body;  // the answer's body (kept on an error status too, for the log)
    std::string error; // why it failed; empty when ok
};

struct HttpOptions {
    double timeoutSeconds = 10; // the whole transfer, redirects included
    size_t maxBodyBytes = 64 * 1024;
    long maxRedirects = 3;
};

using HttpCallback = std::function<void(const HttpResult&)>;

class HttpClient {
public:
    // Starts a GET of an http or https address; the callback runs in a later Poll, never inside this
    // call (an address that is refused at once fails at the next Poll). Returns the request's id.
    static uint64_t Get(const std::string& url, HttpCallback callback, HttpOptions options = {});
    // Drops a request: its callback never runs. A stale id is harmless.
    static void Cancel(uint64_t id);
    // Advances every transfer without waiting and runs the callbacks of those that ended.
    static void Poll();
    static size_t PendingCount();
    // Joins Poll to the start of every frame (once).
    static void Install();
    // Drops every request without callbacks (tests, shutdown).
    static void Reset();
};

} // namespace engine
