// The loopback server's socket work: poll with a short timeout so the destructor can stop it.
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {
namespace {

// Runs a small HTTP server on one background thread. The constructor binds a socket and starts the
// thread, which accepts one client at a time, reads its request head, looks the path up in a map
// of answers and writes the reply. The test's thread fills that map while the server reads it, so
// a mutex guards it; the stop flag and request count are atomics. The socket is bound to port 0,
// so the system picks a free port, which is then read back for building addresses.
int BindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind 127.0.0.1");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// One send may take only part of the data, so this loops until all is handed over. MSG_NOSIGNAL
// makes a client that has hung up show as an error, which ends the loop, instead of a SIGPIPE that
// would end the test process.
void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    // Binding and listening come before the thread starts, so a client can connect as soon as the
    // constructor returns.
    listener_ = BindLoopback(port_);
    ::listen(listener_, 16);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    // Joined before the listener is closed, so Serve never polls a closed descriptor. An idle
    // Serve sees the flag within about 20 ms.
    thread_.join();
    ::close(listener_);
}

void LoopbackHttpServer::Answer(const std::string& path, CannedAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::ClosedPortUrl(const std::string& path) {
    int port = 0;
    ::close(BindLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Handle(client);
        ::close(client);
    }
}

void LoopbackHttpServer::Handle(int client) {
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0) return;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    ++requests_;
    std::string path;
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from index 4 give "/a". A
    // query string stays part of the path.
    if (size_t sp = request.find(' '); sp != std::string::npos)
        path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
    CannedAnswer a;
    {
        // The answer is copied out under the lock, so Answer can be called during the delay and
        // the send.
        std::lock_guard lock(mutex_);
        auto it = answers_.find(path);
        if (it == answers_.end())
            a = {404, "not found"};
        else
            a = it->second;
    }
    // Waits in small steps so a stopping server does not hang its test.
    for (auto waited = std::chrono::milliseconds(0); waited < a.delay && !stop_;
         waited += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " + Reason(a.status) + "\r\n";
    head += "Content-Type: application/json\r\nConnection: close\r\n";
    if (!a.location.empty()) head += "Location: " + a.location + "\r\n";
    if (a.sendLength) head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
    SendAll(client, head + "\r\n" + a.body);
}

} // namespace testsupport
