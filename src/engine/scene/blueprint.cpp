/*
 * Turns the XML of scenes and templates into plain blueprint trees, resolving placeholders,
 * repetitions, includes and styles. A lookup starts at the root element; each element expands
 * itself and then its children, while a scope carries the current file, its variables and the
 * nesting depth. Layers are laid from the bottom up: the included template, then the styles in the
 * order written, then what the element itself says. Parsed files are dropped after each expansion,
 * except those of shared styles, whose nodes stay in use.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// On an Include, with.title="Hi" sets the variable that the template writes as {title}.
constexpr std::string_view kParameterPrefix = "with.";
constexpr int kDeepestNesting = 32;

std::string substitute(std::string text, const std::map<std::string, std::string>& variables) {
  // Variables are replaced in the order of their names, so a value may itself hold the placeholder
  // of a later name: with a="{b}" and b="x", "{a}" becomes "x". A placeholder without a variable
  // stays as text.
  for (const auto& [name, value] : variables) text = replaceAll(text, fmt::format("{{{}}}", name), value);
  return text;
}

/// "a|b|c" or "1..3".
std::vector<std::string> eachValue(std::string_view list) {
  std::vector<std::string> values;
  // Both ends of a range count: "1..3" gives 1, 2, 3, and "3..1" gives nothing. A '|' anywhere
  // makes the text a plain list, so "1..3|x" is not read as a range.
  if (const auto dots = list.find(".."); dots != list.npos && list.find('|') == list.npos) {
    const int last = parsed<int>(list.substr(dots + 2));
    for (int n = parsed<int>(list.substr(0, dots)); n <= last; ++n) values.push_back(std::to_string(n));
    return values;
  }
  for (const std::string_view value : split(list, "|")) values.emplace_back(value);
  return values;
}

/// Sets an attribute; "Label.text" goes to the child "Label" if there is one.
void assign(Blueprint& target, Blueprint::Attribute attribute) {
  // Goes down one child per dot. If no child has the name, the attribute stays on this element
  // under its full dotted name.
  if (const auto dot = attribute.name.find('.'); dot != std::string::npos) {
    const auto child =
        std::ranges::find(target.children, attribute.name.substr(0, dot), &Blueprint::objectName);
    if (child != target.children.end()) {
      attribute.name.erase(0, dot + 1);
      return assign(*child, std::move(attribute));
    }
  }
  // A later setting replaces an earlier one along with its origin, so errors point to where the
  // winning value was written.
  std::erase_if(target.attributes, [&](const auto& present) { return present.name == attribute.name; });
  target.attributes.push_back(std::move(attribute));
}

void layOver(Blueprint& target, Blueprint upper) {
  // Children go first, so that a dotted attribute of the upper layer can also reach a child that
  // the same layer brings. They are appended, not merged with children of the same name.
  std::ranges::move(upper.children, std::back_inserter(target.children));
  for (Blueprint::Attribute& attribute : upper.attributes) assign(target, std::move(attribute));
}

}  // namespace

void Origin::fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}:{}: {}", *file, line, problem));
}

const Blueprint::Attribute* Blueprint::attribute(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

const std::string& Blueprint::objectName() const {
  if (const Attribute* name = attribute("name")) return name->value;
  const Attribute* id = attribute("id");
  return id ? id->value : element;
}

const Blueprint& Blueprints::get(std::string_view path) {
  if (const auto known = expanded_.find(path); known != expanded_.end()) return known->second;
  // Clears the parsed files on leaving, also when the expansion throws. The result may outlive
  // them because it holds copied strings and file names kept in `fileNames_`.
  const struct Forget {
    Files& files;
    ~Forget() { files.clear(); }
  } forget{files_};
  const XmlFile* file = open(path, files_);
  if (!file) throw ContentError(fmt::format("Cannot load {}: no such resource", path));
  // The right side is evaluated first, so a failed expansion leaves no empty entry behind. Map
  // entries do not move, so references handed out earlier stay valid.
  return expanded_[std::string(path)] = expand(file->root(), {*file});
}

const XmlFile* Blueprints::open(std::string_view path, Files& files) {
  const auto location = resources_.find(path, ResourceKind::kXml);
  // Keyed by the location found, so a file is parsed once per map even if several elements ask for
  // it.
  return location ? &files.try_emplace(location->string(), *location).first->second : nullptr;
}

Origin Blueprints::origin(const XmlFile& file, pugi::xml_node element) {
  // The set keeps one string per file name at a fixed address. Origins can therefore outlive the
  // parsed file, and comparing their pointers tells whether two come from the same file.
  return {&*fileNames_.insert(file.name()).first, file.line(element)};
}

Blueprints::Style Blueprints::findStyle(std::string_view name, const Scope& user, const Origin& origin) {
  const auto isWanted = [&](pugi::xml_node node) {
    return node.name() == std::string_view("Style") && node.attribute("name").value() == name;
  };
  // A style in the user's own file, at any depth, hides a shared one of the same name.
  if (const pugi::xml_node local = user.file.root().find_node(isWanted)) return {&user.file, local};

  // Shared styles are read when first needed. They go to `styleFiles_`, not `files_`, because the
  // stored nodes point into the documents and must survive the clearing after each expansion.
  if (sharedStyles_.empty()) {
    for (const std::string& path : resources_.list("Styles/", ResourceKind::kXml)) {
      const XmlFile* file = open(path, styleFiles_);
      for (const pugi::xml_node style : file->root().children("Style")) {
        const bool isNew = sharedStyles_.emplace(style.attribute("name").value(), Style{file, style}).second;
        if (!isNew) file->fail(style, "another shared style has this name");
      }
    }
  }
  const auto shared = sharedStyles_.find(name);
  if (shared == sharedStyles_.end()) origin.fail(fmt::format("unknown style {}", name));
  return shared->second;
}

Blueprint Blueprints::expand(pugi::xml_node element, const Scope& scope) {
  const Origin origin = this->origin(scope.file, element);
  // Depth grows with each style or include, not with ordinary children, so deeply nested elements
  // do not count. A depth of 32 still passes; 33 is taken for a circle.
  if (scope.depth > kDeepestNesting) origin.fail("styles or includes go round in a circle");

  Blueprint own{element.name(), origin};
  const bool isStyle = own.element == "Style";
  std::string styles;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    std::string value = substitute(attribute.value(), scope.variables);
    // A Style names the styles beneath it with "base". Its own "name" is only its key and must not
    // end up as the name of the object that uses it.
    if (name == (isStyle ? "base" : "style")) {
      styles = std::move(value);
    } else if (!isStyle || name != "name") {
      own.attributes.push_back({std::string(name), std::move(value), origin});
    }
  }
  expandChildren(element, scope, own.children);

  Blueprint result{own.element, origin};
  // An Include leaves no element of its own: the template's root takes its place, and the
  // remaining attributes and children are laid over that root. The source and parameters are
  // removed first, or they would land on it too.
  if (own.element == "Include") {
    result = expandInclude(own, scope);
    std::erase_if(own.attributes, [](const auto& attribute) {
      return attribute.name == "src" || attribute.name.starts_with(kParameterPrefix);
    });
  }
  // With style="A B", B overrides A. A style is expanded in its own file but with the user's
  // variables, so it can contain the user's placeholders.
  for (const std::string_view name : split(styles, " ")) {
    const Style style = findStyle(name, scope, origin);
    layOver(result, expand(style.element, {*style.file, scope.variables, scope.depth + 1}));
  }
  layOver(result, std::move(own));
  return result;
}

Blueprint Blueprints::expandInclude(const Blueprint& include, const Scope& scope) {
  const Blueprint::Attribute* source = include.attribute("src");
  const XmlFile* file = source ? open(source->value, files_) : nullptr;
  if (!file) include.origin.fail("src names no template");

  // The template starts with no variables but its parameters and does not see those of the
  // including file. Placeholders within the parameter values were already replaced by the caller.
  Scope inner{*file, {}, scope.depth + 1};
  for (const auto& [name, value, origin] : include.attributes) {
    if (name.starts_with(kParameterPrefix)) inner.variables[name.substr(kParameterPrefix.size())] = value;
  }
  return expand(file->root(), inner);
}

void Blueprints::expandChildren(pugi::xml_node element, const Scope& scope,
                                std::vector<Blueprint>& children) {
  for (const pugi::xml_node child : element.children()) {
    const std::string_view name = child.name();
    // By default pugixml drops comments and blank text, so what is left here is real text.
    if (child.type() != pugi::node_element) scope.file.fail(element, "stray text");
    if (name == "Style") continue;
    if (name != "Each") {
      children.push_back(expand(child, scope));
      continue;
    }
    // The lists of an Each advance together: i="1..2" c="a|b" gives two rounds, (1, a) and (2, b),
    // not four. Each round copies the scope, so outer variables stay visible within and the new
    // ones do not leak out.
    std::vector<Scope> rounds;
    for (const pugi::xml_attribute list : child.attributes()) {
      const auto values = eachValue(substitute(list.value(), scope.variables));
      if (rounds.empty()) rounds = std::vector(values.size(), scope);
      if (rounds.size() != values.size()) scope.file.fail(child, "the lists differ in length");
      for (std::size_t i = 0; i < values.size(); ++i) rounds[i].variables[list.name()] = values[i];
    }
    // The repeated children go straight into the parent's list; the Each itself leaves no element.
    for (const Scope& round : rounds) expandChildren(child, round, children);
  }
}

}  // namespace engine
