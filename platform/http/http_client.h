// The HTTP client (libcurl): one request, one answer, with time limits and a
// cap on the answer's size, so that a slow, silent or chatty server never
// holds the caller longer than the limits allow.
//
// The scheme comes from the address: https:// verifies the peer's
// certificate and host name unless told not to; http:// is plain.
// Nothing of the request or the answer is logged.
//
// The caller must hold: curl_global_init has run (Exchange runs it once per
// process on first use); each call is independent and may run on any thread.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace dh::http {

struct Request {
    std::string method = "POST";  // "GET" or "POST"
    std::string url;
    std::vector<std::string> headers;  // "Name: value", sent in this order
    std::string body;
    long connectTimeoutMs = 10000;  // 0: the library's default
    long totalTimeoutMs = 30000;    // 0: no limit
    size_t maxAnswer = 0;           // bytes; 0: no cap. A longer answer fails (code 23)
    bool verifyPeer = true;
};

struct Response {
    int code = 0;      // libcurl's result: 0 success, 7 refused, 28 time-out, 23 answer too long ...
    long status = 0;   // the HTTP status of the answer (0 when none came)
    std::string body;  // the answer body (what arrived before a failure)
    std::string error; // libcurl's text for a non-zero code
};

// Sends the request and waits for the whole answer or a failure.
Response Exchange(const Request& request);

}  // namespace dh::http
