// The HTTP client against the loopback server: answers, limits and failures, and that callbacks only
// run from Poll.
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace engine;
using testsupport::CannedAnswer;
using testsupport::LoopbackHttpServer;
using namespace std::chrono_literals;

namespace {

// Tests prepare an answer on the fixture's loopback server, send a request to it and check the
// result. Fetch joins the two halves of a request: Get starts it, then repeated Poll calls run the
// callback that stores the result. The client is reached through static calls, so its state would
// carry over from one test to the next if TearDown did not reset it. The server is a member, so
// each test gets its own.
class HttpClientTest : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the client is reset while the server
    // still exists.
    void TearDown() override { HttpClient::Reset(); }

    // Polls like the frame loop does until the request ends (or 15 s of wall time pass).
    HttpResult Fetch(const std::string& url, HttpOptions options = {}) {
        // Stays empty until the callback runs, which tells no answer at all apart from an answer
        // that reports failure.
        std::optional<HttpResult> result;
        HttpClient::Get(
            url, [&](const HttpResult& r) { result = r; }, options);
        EXPECT_FALSE(result) << "answered inside Get";
        auto until = std::chrono::steady_clock::now() + 15s;
        while (!result && std::chrono::steady_clock::now() < until) {
            HttpClient::Poll();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_TRUE(result) << "no answer for " << url;
        // The default result lets the calling test go on to its own checks instead of reading an
        // empty optional.
        return result.value_or(HttpResult{});
    }

    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, ADocumentArrivesWholeWithItsStatus) {
    server.Answer("/config.json", {200, R"({"adid":"1"})"});
    HttpResult r = Fetch(server.Url("/config.json"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"({"adid":"1"})");
    EXPECT_EQ(r.error, "");
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailureThatKeepsTheStatus) {
    for (int status : {404, 500}) {
        server.Answer("/e", {status, "nope"});
        HttpResult r = Fetch(server.Url("/e"));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.error, "the server answered HTTP " + std::to_string(status));
    }
}

// The path /r3, /r2, /r1, /end takes three redirects and succeeds; /r4 puts one more in front of
// the same chain, and that fourth one must fail.
TEST_F(HttpClientTest, FollowsUpToThreeRedirectsAndFailsOnTheFourth) {
    server.Answer("/r3", {302, "", server.Url("/r2")});
    server.Answer("/r2", {302, "", server.Url("/r1")});
    server.Answer("/r1", {302, "", server.Url("/end")});
    server.Answer("/end", {200, "here"});
    HttpResult three = Fetch(server.Url("/r3"));
    EXPECT_TRUE(three.ok) << three.error;
    EXPECT_EQ(three.body, "here");

    server.Answer("/r4", {302, "", server.Url("/r3")});
    HttpResult four = Fetch(server.Url("/r4"));
    EXPECT_FALSE(four.ok);
    EXPECT_NE(four.error, "");
}

TEST_F(HttpClientTest, ABodyPastTheCapFailsWhetherOrNotItsSizeIsDeclared) {
    // 65537 bytes, a single byte over the cap.
    const std::string big(64 * 1024 + 1, 'x');
    for (bool declared : {true, false}) {
        CannedAnswer a{200, big};
        // Without a declared length the excess shows only as the bytes arrive, yet both ways must
        // give the same error and an empty body.
        a.sendLength = declared;
        server.Answer("/big", a);
        HttpResult r = Fetch(server.Url("/big"));
        EXPECT_FALSE(r.ok) << "declared " << declared;
        EXPECT_EQ(r.error, "the answer is larger than 64 KiB");
        EXPECT_EQ(r.body, "");
    }
    // Exactly 65536 bytes still succeeds, so the limit itself is allowed.
    server.Answer("/fits", {200, std::string(64 * 1024, 'y')});
    EXPECT_TRUE(Fetch(server.Url("/fits")).ok);
}

TEST_F(HttpClientTest, AClosedPortFailsWithLibcurlsReason) {
    HttpResult r = Fetch(LoopbackHttpServer::ClosedPortUrl("/config.json"));
    EXPECT_FALSE(r.ok);
    // No HTTP answer was received, so the status stays 0 and only the error text tells what
    // happened.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error, "");
}

TEST_F(HttpClientTest, ASlowServerFailsAtTheOverallTimeout) {
    CannedAnswer slow{200, "late"};
    slow.delay = 3000ms;
    server.Answer("/slow", slow);
    HttpOptions options;
    options.timeoutSeconds = 0.4;
    auto start = std::chrono::steady_clock::now();
    HttpResult r = Fetch(server.Url("/slow"), options);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    // The bound lies between the 0.4 s timeout and the server's 3 s delay, so passing shows the
    // client gave up without waiting for the answer.
    EXPECT_LT(took, 2.5);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetchedAndARefusalStillAnswersLater) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "http://"}) {
        HttpResult r = Fetch(url);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_EQ(r.error, "only http and https addresses are fetched") << url;
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpClientTest, ARedirectToAnotherSchemeIsRefused) {
    // The first address is plain http and is accepted; the scheme has to be checked again on the
    // redirect's target.
    server.Answer("/tofile", {302, "", "file:///etc/hostname"});
    HttpResult r = Fetch(server.Url("/tofile"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.body.find("localhost"), std::string::npos);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    server.Answer("/a", {200, "a"});
    bool called = false;
    uint64_t id = HttpClient::Get(server.Url("/a"), [&](const HttpResult&) { called = true; });
    HttpClient::Cancel(id);
    // The request stops counting as pending at once, before any Poll.
    EXPECT_EQ(HttpClient::PendingCount(), 0u);
    // At least 100 ms of polling gives a late answer time to show itself.
    for (int i = 0; i < 50; ++i) {
        HttpClient::Poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(called);
}

} // namespace
