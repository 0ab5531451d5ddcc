#pragma once

#include <string>

namespace game {

/// A reply's text, fit for the log: the values of its credentials are starred out, even in a broken body.
std::string maskCredentials(std::string body);

}  // namespace game
