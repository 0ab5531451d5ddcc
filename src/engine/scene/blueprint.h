#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/xml_file.h"

namespace engine {

class Resources;

/// Where something was written. The same file gives the same `file`.
struct Origin {
  const std::string* file;
  int line;

  /// Throws `ContentError` naming file and line.
  [[noreturn]] void fail(std::string_view problem) const;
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

/// Expands each scene and template once. They hold only text, so they are kept for the whole run; the parsed
/// files, which cost far more, only while one is expanded, but for the shared styles.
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

  struct Style {
    const XmlFile* file;
    pugi::xml_node element;
  };
  using Files = std::map<std::string, XmlFile, std::less<>>;

  const XmlFile* open(std::string_view path, Files& files);
  Origin origin(const XmlFile& file, pugi::xml_node element);
  Style findStyle(std::string_view name, const Scope& user, const Origin& origin);
  Blueprint expand(pugi::xml_node element, const Scope& scope);
  Blueprint expandInclude(const Blueprint& include, const Scope& scope);
  void expandChildren(pugi::xml_node element, const Scope& scope, std::vector<Blueprint>& children);

  const Resources& resources_;
  /// Those of the expansion under way.
  Files files_;
  Files styleFiles_;
  std::map<std::string, Style, std::less<>> sharedStyles_;
  std::set<std::string, std::less<>> fileNames_;
  std::map<std::string, Blueprint, std::less<>> expanded_;
};

}  // namespace engine
