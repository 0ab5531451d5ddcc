#pragma once

#include <memory>

namespace engine {

class Object;
struct Blueprint;

/// Makes and wires the objects of a blueprint, outside the tree, so that no hook runs. Throws `ContentError`.
std::unique_ptr<Object> build(const Blueprint& blueprint);

}  // namespace engine
