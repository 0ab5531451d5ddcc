#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Places its object's active children in lines, each at its own size.
class Layout : public Component {
 public:
  /// Along the lines and across them: from the left or top, centred, or from the right or bottom.
  enum class Align { kStart, kCenter, kEnd };

  Vec2 spacing{0};
  Vec2 padding{0};
  Align align = Align::kCenter;
  Align valign = Align::kCenter;

  Vec2 preferredSize() const;
  void arrange() const;

 protected:
  /// How many children go into one row.
  virtual std::size_t rowLength(std::size_t children) const = 0;

 private:
  struct Row;
  std::vector<Row> rows() const;
  Vec2 extent(const std::vector<Row>& rows) const;
};

class HorizontalLayout : public Layout {
  std::size_t rowLength(std::size_t children) const override { return children; }
};

class VerticalLayout : public Layout {
 public:
  VerticalLayout() { valign = Align::kStart; }

 private:
  std::size_t rowLength(std::size_t) const override { return 1; }
};

/// Rows of `columns` children; a last, shorter row keeps to the columns.
class GridLayout : public Layout {
 public:
  GridLayout() { valign = Align::kStart; }

  int columns = 1;

 private:
  std::size_t rowLength(std::size_t) const override { return columns; }
};

/// Sizes its object to what the layout or graphic on it would like.
class SizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = false;

  void fit() const;
};

/// Redoes the layouts at and below `object` that have been invalidated.
void updateLayout(Object& object);

}  // namespace engine
