// A tiny HTTP/1.1 server on 127.0.0.1 for tests: canned answers by path, served on its own thread, one
// connection at a time, each closed after its answer. Nothing but the loopback address is ever used.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

struct CannedAnswer {
    CannedAnswer(int status_ = 200, std::string body_ = {}, std::string location_ = {})
        : status(status_), body(std::move(body_)), location(std::move(location_)) {}
    int status = 200;
    std::string body;
    std::string location;               // a Location header (redirects)
    std::chrono::milliseconds delay{0}; // before the answer is sent
    bool sendLength = true;             // false: no Content-Length, the body ends with the connection
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer(); // listens on an ephemeral port at once
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Answer(const std::string& path, CannedAnswer answer); // unknown paths answer 404
    int port() const { return port_; }
    std::string Url(const std::string& path) const;
    int requestCount() const { return requests_; }

    // An address on 127.0.0.1 where nothing listens (a port that was just free).
    static std::string ClosedPortUrl(const std::string& path);

private:
    void Serve();
    void Handle(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, CannedAnswer> answers_;
    std::thread thread_;
};

} // namespace testsupport
