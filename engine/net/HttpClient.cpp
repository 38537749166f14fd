// The transfers in flight on one libcurl multi handle. Every limit is libcurl's own option where it has
// one (protocols, redirects, timeout, declared size); the body cap also stops an answer of unknown size.
#include "engine/net/HttpClient.h"

#include "engine/core/FrameLoop.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Carries each GET from request to callback without blocking. Get fills a Transfer, hands its easy
// handle to the shared multi handle and keeps it in a map under its id; a request that cannot
// start goes into the same map with only a refusal text. Poll lets libcurl move data, has Finish
// turn ended transfers into results, takes them out of the map and only then runs callbacks. The
// map and handles have no lock, so the calls belong on one thread. A Transfer must stay at one
// address while its handle lives, because libcurl holds pointers into it.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    HttpCallback callback;
    HttpOptions options;
    std::string body;
    bool tooLarge = false;
    std::string refused; // set when the address was refused before any transfer began
    char errorText[CURL_ERROR_SIZE] = {};
};

struct State {
    CURLM* multi = nullptr;
    // Ids start at 1, so a caller can use 0 for "no request".
    uint64_t nextId = 1;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
    int hookId = 0;
};

State& S() {
    static State s;
    return s;
}

// The global init runs once per process, while the multi handle is made at the first Get and then
// kept, even across Reset.
void EnsureMulti() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!S().multi) S().multi = curl_multi_init();
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never grows past the cap. With the default 65536, a
    // body of 60000 bytes takes 5536 more, but a chunk of 6000 ends the transfer.
    if (t->body.size() + n > t->options.maxBodyBytes) {
        t->tooLarge = true;
        return 0; // libcurl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

bool HasWebScheme(const std::string& url) {
    auto starts = [&](const char* p) {
        return url.size() > std::char_traits<char>::length(p) && url.rfind(p, 0) == 0;
    };
    return starts("http://") || starts("https://");
}

std::string SizeText(size_t bytes) {
    // 65536 reads "64 KiB", 1000 reads "1000 bytes".
    return bytes % 1024 == 0 ? fmt::format("{} KiB", bytes / 1024) : fmt::format("{} bytes", bytes);
}

HttpResult Finish(Transfer& t, CURLcode code) {
    HttpResult r;
    // A refused request may have no easy handle, so this returns before libcurl is asked about it;
    // the status stays 0.
    if (!t.refused.empty()) {
        r.error = t.refused;
        return r;
    }
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.body);
    // Tested ahead of the general error: a body cut off by WriteBody ends with libcurl's write
    // error, which would hide the real cause. The other code means the declared size was already
    // over the limit.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the answer is larger than " + SizeText(t.options.maxBodyBytes);
        r.body.clear();
    } else if (code != CURLE_OK) {
        // libcurl may leave the buffer empty on some failures; the generic text for the code then
        // stands in.
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else if (r.status >= 400) {
        r.error = fmt::format("the server answered HTTP {}", r.status);
    } else {
        r.ok = true;
    }
    return r;
}

// Takes the handle out of the multi handle before freeing it, as libcurl requires. Clearing the
// pointer makes a second call do nothing, and a refused request without a handle passes through
// too.
void Release(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(S().multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
}

} // namespace

uint64_t HttpClient::Get(const std::string& url, HttpCallback callback, HttpOptions options) {
    EnsureMulti();
    State& s = S();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->callback = std::move(callback);
    t->options = options;
    if (!HasWebScheme(url)) {
        t->refused = "only http and https addresses are fetched";
    } else if (!(t->easy = curl_easy_init())) {
        t->refused = "the HTTP client could not start a transfer";
    } else {
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
        // Fractions of a second survive down to the millisecond: 2.5 becomes 2500.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "moto");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        // The id travels in the pointer-sized private slot, so Poll can look the request up in the
        // map from the bare handle.
        curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(t->id)));
        if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
            Release(*t);
            t->refused = "the HTTP client could not start a transfer";
        }
    }
    const uint64_t id = t->id;
    s.transfers.emplace(id, std::move(t));
    return id;
}

void HttpClient::Cancel(uint64_t id) {
    auto& list = S().transfers;
    auto it = list.find(id);
    if (it == list.end()) return;
    // The handle goes first, since it still points at the Transfer that the erase destroys.
    Release(*it->second);
    list.erase(it);
}

void HttpClient::Poll() {
    State& s = S();
    // Also covers a Poll before the first Get, when there is no multi handle yet.
    if (s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    // Collect first: a callback may start or cancel requests.
    std::vector<std::pair<HttpCallback, HttpResult>> done;
    for (auto it = s.transfers.begin(); it != s.transfers.end();) {
        if (!it->second->refused.empty()) {
            done.emplace_back(std::move(it->second->callback), Finish(*it->second, CURLE_OK));
            it = s.transfers.erase(it);
        } else {
            ++it;
        }
    }
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(s.multi, &queued)) {
        if (m->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &priv);
        auto it = s.transfers.find(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(priv)));
        if (it == s.transfers.end()) continue;
        // Copied out now because the message does not outlive the removal of its handle in
        // Release.
        const CURLcode code = m->data.result;
        HttpResult r = Finish(*it->second, code);
        Release(*it->second);
        done.emplace_back(std::move(it->second->callback), std::move(r));
        s.transfers.erase(it);
    }
    // Finished requests have already left the map here, so a callback sees a PendingCount without
    // them, and a Get it makes waits for a later Poll.
    for (auto& [callback, result] : done)
        if (callback) callback(result);
}

size_t HttpClient::PendingCount() {
    return S().transfers.size();
}

void HttpClient::Install() {
    State& s = S();
    // Installing again replaces the earlier hook, so Poll does not run twice a frame.
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.hookId = FrameLoop::AddHook(FramePhase::Input, [] { Poll(); });
}

void HttpClient::Reset() {
    State& s = S();
    for (auto& [id, t] : s.transfers)
        Release(*t);
    s.transfers.clear();
}

} // namespace engine
