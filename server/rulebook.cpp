/*
 * Loads the tables from JSON files, letting empty tables pass and throwing on the first other
 * problem.
 */
#include "server/rulebook.h"

#include <fstream>
#include <sstream>

namespace server {

Rulebook::Rulebook(const std::filesystem::path& resourceDir) {
  const auto read = [&](const std::string& path) -> std::optional<std::string> {
    const std::ifstream file(resourceDir / (path + ".json"));
    // No text at all, unlike the empty string that an empty file gives.
    if (!file) return std::nullopt;
    return (std::ostringstream() << file.rdbuf()).str();
  };
  for (const game::TableProblem& problem : game::loadTables(tables_, read)) {
    if (problem.kind != game::TableProblem::Kind::Empty) {
      throw std::runtime_error((resourceDir / problem.message).string());
    }
  }
}

}  // namespace server
