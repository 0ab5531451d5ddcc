#pragma once

#include <string_view>

#include "server/http.h"
#include "server/rules/turn.h"

namespace server {

enum class Access { Anyone, Login, Session };

/// A path, the rule that it applies, and the members of its reply.
struct Route;

/// Null for a path that the protocol does not have.
const Route* findRoute(std::string_view path);
Access accessOf(const Route& route);
/// Reads the form and applies the route's rule. Throws a `Refusal`.
void play(const Route& route, Turn& turn, const Fields& form);
std::string writeReply(const Route& route, const Turn& turn, int result);

}  // namespace server
