// The tests' HTTP server. See local_http_server.h.
#include "modules/partners/tests/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace partnertest {

namespace {

int listenOnFreePort(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen");
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// Waits up to ms for fd to become readable.
bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = listenOnFreePort(port_);
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void LocalHttpServer::answer(int status, std::string body) {
    std::lock_guard lock(m_);
    behaviour_ = Behaviour::Answer;
    status_ = status;
    body_ = std::move(body);
}

void LocalHttpServer::behave(Behaviour b) {
    std::lock_guard lock(m_);
    behaviour_ = b;
}

std::string LocalHttpServer::baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard lock(m_);
    return requests_;
}

void LocalHttpServer::serve() {
    while (!stop_) {
        if (!readable(listener_, 50)) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        handle(fd);
        ::close(fd);
    }
}

void LocalHttpServer::handle(int fd) {
    // Reads the head, then the body its Content-Length announces.
    std::string data;
    char buf[4096];
    size_t headEnd = std::string::npos;
    size_t length = 0;
    while (!stop_ && readable(fd, 2000)) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = data.substr(0, headEnd);
            const size_t cl = head.find("Content-Length:");
            if (cl != std::string::npos) length = std::strtoul(head.c_str() + cl + 15, nullptr, 10);
        }
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) break;
    }
    Request r;
    if (headEnd != std::string::npos) {
        size_t at = 0, eol;
        bool first = true;
        while ((eol = data.find("\r\n", at)) != std::string::npos && at < headEnd) {
            std::string line = data.substr(at, eol - at);
            if (first) r.line = line;
            else r.headers.push_back(line);
            first = false;
            at = eol + 2;
        }
        r.body = data.substr(headEnd + 4);
    }
    Behaviour b;
    int status;
    std::string body;
    {
        std::lock_guard lock(m_);
        requests_.push_back(r);
        b = behaviour_;
        status = status_;
        body = body_;
    }
    if (b == Behaviour::Hangup) return;
    if (b == Behaviour::Silent) {
        // Holds the connection until the client leaves or the server stops.
        while (!stop_) {
            if (readable(fd, 50) && ::recv(fd, buf, sizeof buf, 0) <= 0) break;
        }
        return;
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\n" +
                              "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
}

int closedPort() {
    int port = 0;
    const int fd = listenOnFreePort(port);
    ::close(fd);
    return port;
}

}  // namespace partnertest
