/*
 * Expands a sheet by walking its element tree recursively and choosing a step for each node by its
 * name. Elements that have a step set variables, steer the walk or draw a part; other nodes are
 * copied with their expressions filled in. Scopes and calls are locals of the recursion, linked
 * outwards by plain pointers, so each must outlive the expansion it is passed to. The chain of
 * calls lets a part draw the content of the `Use` that invoked it. A finished top-level element
 * goes to the handler before the walk moves on to the next one.
 */
#include "bake/art/expander.h"

#include <fmt/core.h>

#include <set>
#include <sstream>
#include <vector>

#include "bake/art/functions.h"

namespace bake {
namespace {

using Node = pugi::xml_node;
using Names = std::set<std::string_view>;

// The outermost `Use` has depth 1, so 64 nested ones pass and the 65th throws instead of
// exhausting the stack.
constexpr int kMaxUseDepth = 64;
/// Attributes of a `Use` that go on a group around the part.
const Names kGroupAttributes{"opacity", "clip-path", "mask", "filter"};
/// Attributes of a `Use` that place the part, with their SVG transforms, in the order written out.
constexpr std::pair<const char*, const char*> kPlacements[]{
    {"transform", "{} "}, {"at", "translate({}) "}, {"rotate", "rotate({}) "}, {"scale", "scale({}) "}};

/// The `Use` whose part is being expanded, and the ones around it.
struct Call {
  // Its children are the content that `Children` draws inside the part.
  Node use;
  // Null if the `Use` is not itself inside a part.
  const Call* outer;
  int depth;
};

// `scope` is the one shared by a whole list of siblings, which is how a variable set by one node
// reaches those after it.
struct Context {
  Scope& scope;
  const Call* call;
  Node target;  ///< Where the result goes; null at the top level of a sheet.
};

/// Sets a variable for each attribute of `node` in turn, so that one may use those before it.
void assign(Node node, Scope& scope, const Names& except = {}) {
  // The right side of an assignment is evaluated first, so n="{n + 1}" still reads the earlier or
  // outer n; the new entry does not exist yet.
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (!except.contains(attribute.name()))
      scope.variables[attribute.name()] = substitute(attribute.value(), scope);
  }
}

/// As `assign`, for the attributes of a part or table that `scope` itself does not set.
void assignDefaults(Node definition, Scope& scope) {
  for (const pugi::xml_attribute attribute : definition.attributes()) {
    const std::string name = attribute.name();
    // Looks in this scope alone: a variable of the same name further out does not override a
    // default, only an attribute given here does.
    if (name != "name" && !scope.variables.contains(name)) {
      scope.variables.emplace(name, substitute(attribute.value(), scope));
    }
  }
}

/// The words of `text`, with "3..5" standing for "3 4 5".
std::vector<std::string> listItems(const std::string& text) {
  std::vector<std::string> items;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const size_t dots = word.find("..");
    if (dots == word.npos) {
      items.push_back(word);
      continue;
    }
    const double first = toNumber(word.substr(0, dots)), last = toNumber(word.substr(dots + 2));
    // Each item is counted from `first`, so no error builds up. "0.5..2" gives 0.5 and 1.5, while
    // "5..3" gives nothing.
    for (int step = 0; first + step <= last; ++step) items.push_back(toText(first + step));
  }
  return items;
}

/// One scope for each position in the lists that the attributes of `loop` hold.
std::vector<Scope> listRows(Node loop, const Scope& outer) {
  std::vector<Scope> rows;
  for (const pugi::xml_attribute list : loop.attributes()) {
    // `where` is a condition, which `repeat` evaluates for each row.
    if (list.name() == std::string_view("where")) continue;
    // Lists are read in the outer scope, so one list cannot refer to the current item of another.
    const std::vector<std::string> items = listItems(substitute(list.value(), outer));
    if (!rows.empty() && rows.size() != items.size()) throw std::runtime_error("the lists differ in length");
    rows.resize(items.size(), Scope{&outer});
    for (size_t i = 0; i < items.size(); ++i) rows[i].variables[list.name()] = items[i];
  }
  return rows;
}

std::vector<Scope> tableRows(Node table, const Scope& outer) {
  std::vector<Scope> rows;
  for (const Node row : table.children("Row")) {
    // The row goes first, because `assignDefaults` then fills only the gaps it leaves. Rows point
    // to `outer` and not to each other, so the vector may move them as it grows.
    assign(row, rows.emplace_back(Scope{&outer}));
    assignDefaults(table, rows.back());
  }
  return rows;
}

/// The node that a used part is drawn into: a new group if `use` places or styles it, or else `target`.
Node groupFor(Node use, const Scope& scope, Node target) {
  Node group;
  const auto set = [&](const char* name, const std::string& value) {
    // The group is made by the first attribute that needs it, so a plain `Use` adds no level to
    // the output.
    if (!group) group = target.append_child("g");
    group.append_attribute(name) = value.c_str();
  };
  std::string transform;
  // SVG applies the rightmost transform first, so a part is scaled, then rotated, then moved.
  // at="10,20" with scale="2" gives "translate(10,20) scale(2) ", and the offset itself is not
  // doubled.
  for (const auto& [name, form] : kPlacements) {
    if (const auto given = use.attribute(name)) {
      transform += fmt::format(fmt::runtime(form), substitute(given.value(), scope));
    }
  }
  if (!transform.empty()) set("transform", transform);
  for (const pugi::xml_attribute given : use.attributes()) {
    if (kGroupAttributes.contains(given.name())) set(given.name(), substitute(given.value(), scope));
  }
  return group ? group : target;
}

class Expander {
 public:
  Expander(const Sheets& sheets, const OutputHandler& handle) : sheets_(sheets), handle_(handle) {}

  void expandChildren(Node parent, const Scope& outer, const Call* call, Node target) {
    // One scope for the whole list: a `Let` holds for the siblings after it and is gone when the
    // parent ends.
    Scope scope{&outer};
    for (const Node child : parent) {
      try {
        expand(child, {scope, call, target});
      } catch (const SheetError& error) {
        // A `SheetError` already names its place. Only a `Use` adds to it, so the message reads as
        // a trail from the failing node out through the parts around it.
        if (child.name() != std::string_view("Use")) throw;
        throw SheetError(fmt::format("{}\n  used at {}", error.what(), sheets_.placeOf(child)));
      } catch (const std::exception& error) {
        // The innermost list of children to see a plain exception turns it into a `SheetError`
        // with the place of the failing node.
        throw SheetError(fmt::format("{}: {}", sheets_.placeOf(child), error.what()));
      }
    }
  }

 private:
  void expand(Node node, Context context) {
    using Step = void (Expander::*)(Node, Context);
    static const std::map<std::string_view, Step> kSteps{
        {"Let", &Expander::let},  {"For", &Expander::repeat},        {"If", &Expander::choose},
        {"Use", &Expander::use},  {"Children", &Expander::children}, {"Part", &Expander::skip},
        {"Row", &Expander::skip}, {"Table", &Expander::skip},        {"Palette", &Expander::skip},
    };
    const auto step = kSteps.find(node.name());
    // Text nodes have an empty name, so they are copied too, like any unlisted element.
    std::invoke(step == kSteps.end() ? &Expander::copy : step->second, this, node, context);
  }

  // Definitions draw nothing where they stand: parts and tables are fetched by name, and rows are
  // read by the loop or table that holds them.
  void skip(Node, Context) {}

  void let(Node node, Context context) {
    if (node.first_child()) throw std::runtime_error("a Let has no children: it holds for what follows it");
    assign(node, context.scope);
  }

  void choose(Node node, Context context) {
    // Without this check a missing test would read as empty text and silently count as false.
    if (!node.attribute("test")) throw std::runtime_error("an If needs a test");
    if (isTrue(substitute(node.attribute("test").value(), context.scope))) {
      expandChildren(node, context.scope, context.call, context.target);
    }
  }

  void repeat(Node node, Context context) {
    std::vector<Scope> rows = rowsOf(node, context.scope);
    for (size_t i = 0; i < rows.size(); ++i) {
      // `emplace` keeps an "index" that the row sets itself. Rows that `where` rejects are still
      // counted, so dropping the second of three leaves 0 and 2.
      rows[i].variables.emplace("index", std::to_string(i));
      if (isTrue(substitute(node.attribute("where").as_string("1"), rows[i]))) {
        expandChildren(node, rows[i], context.call, context.target);
      }
    }
  }

  std::vector<Scope> rowsOf(Node loop, const Scope& outer) const {
    if (const auto table = loop.attribute("each")) {
      return tableRows(sheets_.definition("Table", substitute(table.value(), outer)), outer);
    }
    // With rows of its own, the loop acts as the table, and its attributes serve as defaults for
    // them.
    return loop.child("Row") ? tableRows(loop, outer) : listRows(loop, outer);
  }

  void use(Node node, Context context) {
    const Call call{node, context.call, context.call ? context.call->depth + 1 : 1};
    if (call.depth > kMaxUseDepth) throw std::runtime_error("parts use each other without end");
    const Node part = sheets_.definition("Part", substitute(node.attribute("part").value(), context.scope));
    // The part's scope hangs below the caller's, so its body can also read variables that are set
    // where it is used.
    Scope scope{&context.scope};
    // The names left out concern this `Use` alone. A part that declares one of them as an
    // attribute still gets its own default.
    assign(node, scope, {"part", "transform", "at", "rotate", "scale", "opacity"});
    assignDefaults(part, scope);
    // Placement is worked out in the caller's scope, so it does not see the attributes passed to
    // the part.
    expandChildren(part, scope, &call, groupFor(node, context.scope, context.target));
  }

  void children(Node, Context context) {
    if (!context.call) throw std::runtime_error("Children belongs inside a Part");
    // The content was written outside the part, so it runs with the outer call; with the current
    // one, a `Children` in that content would expand itself again. Its scope is still the part's,
    // so it can read the part's variables.
    expandChildren(context.call->use, context.scope, context.call->outer, context.target);
  }

  void copy(Node node, Context context) {
    if (context.target) return copyInto(node, context);
    // Each top-level element is built in a document that lives only until the handler returns, so
    // the handler must not hold on to the node.
    pugi::xml_document output;
    copyInto(node, {context.scope, context.call, output});
    handle_(output.first_child(), sheets_.placeOf(node));
  }

  void copyInto(Node node, Context context) {
    Node result = context.target.append_child(node.type());
    result.set_name(node.name());
    // pugixml ignores a value set on an element and a name set on text, so the same calls serve
    // both.
    result.set_value(substitute(node.value(), context.scope).c_str());
    for (const pugi::xml_attribute attribute : node.attributes()) {
      result.append_attribute(attribute.name()) = substitute(attribute.value(), context.scope).c_str();
    }
    expandChildren(node, context.scope, context.call, result);
  }

  const Sheets& sheets_;
  const OutputHandler& handle_;
};

}  // namespace

// The palette is the outermost scope. The null call and target mark the top level, where `copy`
// starts a new output.
void expandSheet(const Sheets& sheets, const Sheets::Sheet& sheet, const OutputHandler& handle) {
  Expander(sheets, handle).expandChildren(sheet.document.document_element(), sheets.palette(), nullptr, {});
}

}  // namespace bake
