// A small HTTP server on 127.0.0.1 for the tests of the registration check:
// it takes one connection at a time on a port of its own, records each
// request (method and path line, headers, body) and answers as the test
// told it: a status and a body, silence until the client gives up, or a
// closed connection without an answer.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace partnertest {

class LocalHttpServer {
public:
    enum class Behaviour { Answer, Silent, Hangup };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The next answers: status and body, or another behaviour.
    void answer(int status, std::string body);
    void behave(Behaviour b);

    std::string baseAddress() const;  // "http://127.0.0.1:<port>"
    int port() const { return port_; }

    struct Request {
        std::string line;                  // "POST /path HTTP/1.1"
        std::vector<std::string> headers;  // as sent, without line ends
        std::string body;
    };
    std::vector<Request> requests() const;

private:
    void serve();
    void handle(int fd);
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex m_;
    Behaviour behaviour_ = Behaviour::Answer;
    int status_ = 200;
    std::string body_;
    std::vector<Request> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();

}  // namespace partnertest
