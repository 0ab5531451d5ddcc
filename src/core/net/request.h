#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/tables/json_decoder.h"
#include "core/net/request_kinds.h"

namespace engine {
class Component;
}

namespace game::Message {

inline constexpr int kDefaultTimeout = 10;
inline constexpr int kLoginTimeout = 15;

/// Names and values stay apart until the HTTP client encodes them, so a value may hold "&" or "=".
struct FormField {
  FormField(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  FormField(std::string name, int value) : FormField(std::move(name), std::to_string(value)) {}

  std::string name, value;
};
using Form = std::vector<FormField>;

/// The base of every request: what the gateway needs to post it and to hand its reply on.
struct CFlag {
  /// Decodes `body` into the kind's reply record, or says why it cannot.
  using Decode = std::optional<std::string> (*)(const std::string& body, std::any& reply);

  int flag = 0;
  int timeout = kDefaultTimeout;  ///< Seconds.
  std::string path;
  Decode decode = nullptr;

  /// Kept alive until the reply has been handled, even if its screen closes meanwhile.
  std::shared_ptr<engine::Component> target;
  std::string method;
  /// Whether the player cannot go on without the reply, and so must be told if none comes.
  bool playerWaits = false;

  /// `callback` is declared with CALLBACK in the COMPONENT block of `receiver`.
  void setTargetMethod(engine::Component& receiver, std::string callback);
  void setPath(std::string newPath) { path = std::move(newPath); }

  int getFlag() const { return flag; }
  engine::Component* getTarget() const { return target.get(); }
  const std::string& getMethod() const { return method; }
  const std::string& getPath() const { return path; }
  int getTimeout() const { return timeout; }

  /// The form. A request with fields hides this with its own, which `sendMsg` picks by the request's type.
  Form getParameter() const { return {}; }
};

/// A string literal as a template argument.
template <std::size_t N>
struct Path {
  constexpr Path(const char (&literal)[N]) { std::copy_n(literal, N, text); }

  char text[N];
};

/// Binds a request kind to its path, its reply and its time-out.
template <eReqMsg kFlag, Path kPath, class Reply, int kTimeout = kDefaultTimeout>
struct Kind : CFlag {
  Kind() : CFlag{kFlag, kTimeout, kPath.text, &decodeReply} {}

 private:
  static std::optional<std::string> decodeReply(const std::string& body, std::any& reply) {
    Reply& record = reply.emplace<Reply>();
    return kFlag == USER_NAME ? std::nullopt : JsonDecoder().decode(body, record);
  }
};

/// The push token that the gateway holds at this moment.
std::string currentDeviceToken();

}  // namespace game::Message
