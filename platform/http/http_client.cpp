// The HTTP client. See http_client.h.
#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace dh::http {

namespace {

struct Sink {
    std::string* body;
    size_t cap;
};

// Collects the answer; refuses (a short count makes libcurl fail with
// CURLE_WRITE_ERROR) once the answer would pass the cap.
size_t collect(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t len = size * n;
    if (sink->cap && sink->body->size() + len > sink->cap) return 0;
    sink->body->append(data, len);
    return len;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Response Exchange(const Request& request) {
    globalInit();
    Response out;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        out.code = CURLE_FAILED_INIT;
        out.error = curl_easy_strerror(CURLE_FAILED_INIT);
        return out;
    }
    curl_slist* list = nullptr;
    for (const std::string& h : request.headers) list = curl_slist_append(list, h.c_str());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(list, curl_slist_free_all);

    Sink sink{&out.body, request.maxAnswer};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, request.verifyPeer ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, request.verifyPeer ? 2L : 0L);
    // HTTP and HTTPS only, and no redirects to elsewhere.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);

    const CURLcode rc = curl_easy_perform(c);
    out.code = static_cast<int>(rc);
    if (rc != CURLE_OK) out.error = curl_easy_strerror(rc);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &out.status);
    return out;
}

}  // namespace dh::http
