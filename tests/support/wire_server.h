#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

/// A loopback HTTP server that shows the very bytes it was sent, and answers only when and how a test says.
/// It has no thread: the test calls `pump`.
class WireServer {
 public:
  struct Exchange {
    int socket;
    std::string path, head, body;

    /// Keeps the connection open for another request, as HTTP/1.1 does unless told otherwise.
    void answer(int status, const std::string& content, const std::string& moreHeaders = "") const;
    /// Says so in the reply, and closes the connection after it.
    void answerAndClose(int status, const std::string& content) const;
    /// Drops the connection without a word.
    void hangUp() const;
  };

  WireServer();
  ~WireServer();

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// Accepts and reads whatever has come, without waiting.
  void pump();
  /// Drops every connection, whatever it was sending.
  void hangUpOnAll();

  std::deque<Exchange> unanswered;  ///< Oldest first.
  std::vector<std::string> paths;   ///< Of every request that came whole, answered or not, oldest first.
  int connectionCount() const { return static_cast<int>(received_.size()); }

 private:
  void takeRequest(int socket, std::string& bytes);

  int listener_;
  int port_ = 0;
  std::map<int, std::string> received_;  ///< By socket: the bytes of a request that is not whole yet.
};

/// A loopback port that is held without listening: a connection to it is refused, and while this lives no
/// other server can come to listen there, as one might on a port that was freed.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_;
  int port_ = 0;
};
