#include "core/net/credentials.h"

#include <algorithm>
#include <string_view>

namespace game {
namespace {

constexpr std::string_view kCredentialKeys[] = {R"("unique_uuid")", R"("device_uuid")"};
constexpr std::string_view kMask = R"("***")";

/// The length of the JSON string or bare token that `text` starts with. One that never ends takes it all.
std::size_t valueLength(std::string_view text) {
  if (!text.starts_with('"')) return std::min(text.find_first_of(",}"), text.size());
  for (std::size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
    if (text[i] == '"') return i + 1;
  }
  return text.size();
}

}  // namespace

std::string maskCredentials(std::string body) {
  for (const std::string_view key : kCredentialKeys) {
    for (auto at = body.find(key); at != std::string::npos; at = body.find(key, at)) {
      at = body.find_first_not_of(": \t\r\n", at + key.size());
      if (at == std::string::npos) break;
      body.replace(at, valueLength(std::string_view(body).substr(at)), kMask);
    }
  }
  return body;
}

}  // namespace game
