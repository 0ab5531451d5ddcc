/*
 * Measures an object's active children in rows, places them, and can fit an object to what it
 * holds. Measuring and placing share rows() and extent(), so a fitter asks for the same room that
 * arrange() goes on to fill. updateLayout() settles the children before their parent, because the
 * parent's rows are built from the children's finished sizes.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// The share of the spare room that lies before the content.
float lead(Layout::Align align) { return static_cast<float>(align) / 2; }

template <class T>
struct LayoutDeclaration : Declaration<T> {
  explicit LayoutDeclaration(std::string_view name) : Declaration<T>(name) {
    this->field("spacing", &T::spacing);
    this->field("padding", &T::padding);
    this->choice("align", &T::align, {"start", "center", "end"});
    this->choice("valign", &T::valign, {"start", "center", "end"});
    if constexpr (std::is_same_v<T, GridLayout>) this->field("columns", &T::columns);
  }
};

const LayoutDeclaration<HorizontalLayout> kHorizontal("HorizontalLayout");
const LayoutDeclaration<VerticalLayout> kVertical("VerticalLayout");
const LayoutDeclaration<GridLayout> kGrid("GridLayout");

}  // namespace

struct Layout::Row {
  std::vector<Object*> children;
  Vec2 size{0};
};

std::vector<Layout::Row> Layout::rows() const {
  const Rect rect = object().rect();
  const auto& children = object().childList();
  // The minimum of 1 keeps the subtraction for the last row from wrapping below zero when
  // `columns` is 0.
  const std::size_t length =
      std::max<std::size_t>(1, rowLength(std::ranges::count_if(children, &Object::active)));

  std::vector<Row> rows;
  Vec2 cell{0};
  for (const auto& child : children) {
    if (!child->active()) continue;
    // A row starts one spacing short because each child adds a spacing before itself: widths 30
    // and 40 with a spacing of 10 give -10 + 40 + 50 = 80.
    if (rows.empty() || rows.back().children.size() == length) rows.push_back({{}, {-spacing.x, 0}});
    Row& row = rows.back();
    cell = child->rectIn(rect).size();
    row.children.push_back(child.get());
    row.size = {row.size.x + spacing.x + cell.x, std::max(row.size.y, cell.y)};
  }
  // A short last row is measured as if filled up with cells like its last child, so centring keeps
  // it under the columns above. With 3 columns, a spacing of 10 and one child 50 wide, it counts
  // as 50 + 2 * 60 = 170.
  if (!rows.empty()) rows.back().size.x += (length - rows.back().children.size()) * (spacing.x + cell.x);
  return rows;
}

Vec2 Layout::extent(const std::vector<Row>& rows) const {
  Vec2 size{0, rows.empty() ? 0 : -spacing.y};
  for (const Row& row : rows) size = {std::max(size.x, row.size.x), size.y + spacing.y + row.size.y};
  return size;
}

Vec2 Layout::preferredSize() const { return extent(rows()) + padding * 2.f; }

void Layout::arrange() const {
  const Rect rect = object().rect();
  const Rect room{rect.min + padding, rect.max - padding};
  const std::vector<Row> lines = rows();

  // Y grows upwards, so rows are placed from the top edge down.
  float top = room.max.y - (room.size().y - extent(lines).y) * lead(valign);
  for (const Row& row : lines) {
    float left = room.min.x + (room.size().x - row.size.x) * lead(align);
    for (Object* child : row.children) {
      const Rect cell = child->rectIn(rect);
      const float cellTop = top - (row.size.y - cell.size().y) * lead(valign);
      child->position = Vec2{left - cell.min.x, cellTop - cell.max.y} - child->anchorIn(rect);
      left += cell.size().x + spacing.x;
    }
    top -= row.size.y + spacing.y;
  }
}

COMPONENT(SizeFitter) {
  FIELD(fitWidth);
  FIELD(fitHeight);
}

void SizeFitter::fit() const {
  if (!fitWidth && !fitHeight) return;
  Object& target = object();
  const auto* layout = target.find<Layout>();
  auto* graphic = target.find<Graphic>();
  if (!layout && !graphic) return;
  // The rectangle can be larger than the size that is set, so the difference is taken off: at 300
  // against a size of 100, a wanted 350 sets 150.
  const Vec2 stretch = target.rect().size() - target.size();
  const Vec2 wanted = (layout ? layout->preferredSize() : graphic->preferredSize()) - stretch;
  target.setSize({fitWidth ? wanted.x : target.size().x, fitHeight ? wanted.y : target.size().y});
}

void updateLayout(Object& object) {
  if (!object.takeLayoutRequest()) return;
  for (const auto& child : object.childList()) {
    if (child->active()) updateLayout(*child);
  }
  // The fitter goes first because arrange() reads the rectangle it may change.
  if (const auto* fitter = object.find<SizeFitter>()) fitter->fit();
  if (const auto* layout = object.find<Layout>()) layout->arrange();
  if (auto* view = object.find<ScrollView>()) view->placeContent();
}

}  // namespace engine
