/*
 * Plays the server's side of HTTP from the caller's own thread. `pump` collects bytes for each
 * socket, and `takeRequest` turns them into an `Exchange` once a POST is whole; the test then
 * replies through that exchange. Descriptors stay open until the destructor, so an `Exchange` must
 * not be used after its server is gone.
 */
#include "support/wire_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

void WireServer::Exchange::answer(int status, const std::string& content,
                                  const std::string& moreHeaders) const {
  // `moreHeaders` sits directly before the length, so each header in it must end with its own line
  // break.
  const std::string bytes = fmt::format("HTTP/1.1 {} Scripted\r\n{}Content-Length: {}\r\n\r\n{}", status,
                                        moreHeaders, content.size(), content);
  // Without `MSG_NOSIGNAL`, a client that has already left would end the test process with
  // SIGPIPE.
  send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void WireServer::Exchange::answerAndClose(int status, const std::string& content) const {
  answer(status, content, "Connection: close\r\n");
  hangUp();
}

// Shutting down without closing keeps the descriptor number taken, so no new connection can get
// the same key in `received_`.
void WireServer::Exchange::hangUp() const { shutdown(socket, SHUT_RDWR); }

// Non-blocking, so that the `accept` loop in `pump` ends when nobody is waiting.
WireServer::WireServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port was left at zero for the system to choose; `getsockname` reads the choice back and so
  // must follow `bind`.
  if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) ||
      getsockname(listener_, generic, &size)) {
    throw std::system_error(errno, std::generic_category(), "cannot listen");
  }
  port_ = ntohs(address.sin_port);
}

RefusingPort::RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket_, generic, size) || getsockname(socket_, generic, &size)) {
    throw std::system_error(errno, std::generic_category(), "cannot hold a port");
  }
  port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(socket_); }

WireServer::~WireServer() {
  for (const auto& [socket, bytes] : received_) close(socket);
  close(listener_);
}

void WireServer::pump() {
  // The bare lookup creates an empty buffer, which registers the connection.
  for (int socket; (socket = accept(listener_, nullptr, nullptr)) >= 0;) received_[socket];
  for (auto& [socket, bytes] : received_) {
    char buffer[4096];
    for (ssize_t count; (count = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
      bytes.append(buffer, count);
    // Takes at most one request per connection; a second one already buffered waits for the next
    // `pump`.
    takeRequest(socket, bytes);
  }
}

void WireServer::hangUpOnAll() {
  for (const auto& [socket, bytes] : received_) shutdown(socket, SHUT_RDWR);
}

void WireServer::takeRequest(int socket, std::string& bytes) {
  constexpr std::string_view kBlankLine = "\r\n\r\n", kLength = "Content-Length: ", kMethod = "POST ";
  if (bytes.find(kBlankLine) == std::string::npos || !bytes.starts_with(kMethod)) return;
  const std::string head = bytes.substr(0, bytes.find(kBlankLine) + kBlankLine.size());
  const std::size_t at = head.find(kLength);
  const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + kLength.size()));
  if (bytes.size() < head.size() + length) return;

  // For "POST /a HTTP/1.1" the space is found at 7, and 7 - 5 leaves the two characters "/a".
  const std::string path = head.substr(kMethod.size(), head.find(" HTTP/") - kMethod.size());
  unanswered.push_back({socket, path, head, bytes.substr(head.size(), length)});
  paths.push_back(path);
  bytes.erase(0, head.size() + length);
}
