#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/xml_file.h"

namespace engine {

class Resources;

/// Where something was written.
struct Origin {
  const XmlFile* file;
  pugi::xml_node element;

  [[noreturn]] void fail(std::string_view problem) const { file->fail(element, problem); }
};

/// An element of a scene or template, with its styles, includes and repetitions worked in.
struct Blueprint {
  struct Attribute {
    std::string name, value;
    Origin origin;
  };

  std::string element;
  Origin origin;
  std::vector<Attribute> attributes;
  std::vector<Blueprint> children;

  const Attribute* attribute(std::string_view name) const;
  /// Its `name`, else its `id`, else its element's name.
  const std::string& objectName() const;
};

/// Reads each scene and template once. They hold only text, so they are kept for the whole run.
class Blueprints {
 public:
  explicit Blueprints(const Resources& resources) : resources_(resources) {}

  /// Throws `ContentError`.
  const Blueprint& get(std::string_view path);

 private:
  using Variables = std::map<std::string, std::string>;
  struct Scope {
    const XmlFile& file;
    Variables variables;
    int depth = 0;
  };

  const XmlFile* open(std::string_view path);
  Origin findStyle(std::string_view name, const Origin& user);
  Blueprint expand(pugi::xml_node element, const Scope& scope);
  Blueprint expandInclude(const Blueprint& include, const Scope& scope);
  void expandChildren(pugi::xml_node element, const Scope& scope, std::vector<Blueprint>& children);

  const Resources& resources_;
  std::map<std::string, XmlFile, std::less<>> files_;
  std::map<std::string, Origin, std::less<>> sharedStyles_;
  std::map<std::string, Blueprint, std::less<>> expanded_;
};

}  // namespace engine
