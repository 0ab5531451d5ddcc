// Preloaded into a program that is being measured: for each frame shown, writes a line to its standard output
// with the time and the pixels that the frame's draws covered, clipped as the driver clips them.

#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

template <class Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Looked up as the program starts: a lookup at the first frame would wait for whatever the program is
// loading on another thread, and that wait would be counted as the program's.
const auto present = next<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
const auto flush = next<decltype(SDL_RenderFlush)>("SDL_RenderFlush");
const auto geometry = next<decltype(SDL_RenderGeometry)>("SDL_RenderGeometry");
const auto geometryRaw = next<decltype(SDL_RenderGeometryRaw)>("SDL_RenderGeometryRaw");
const auto copy = next<decltype(SDL_RenderCopy)>("SDL_RenderCopy");
const auto copyF = next<decltype(SDL_RenderCopyF)>("SDL_RenderCopyF");
const auto copyEx = next<decltype(SDL_RenderCopyEx)>("SDL_RenderCopyEx");
const auto copyExF = next<decltype(SDL_RenderCopyExF)>("SDL_RenderCopyExF");
const auto fillRect = next<decltype(SDL_RenderFillRect)>("SDL_RenderFillRect");
const auto fillRectF = next<decltype(SDL_RenderFillRectF)>("SDL_RenderFillRectF");

double filled = 0;  // Since the last frame shown. A clear is not counted: every frame has one.

struct Point {
  float x, y;
};

/// Where the driver may draw: the clip rectangle, or the whole target.
SDL_FRect drawable(SDL_Renderer* renderer) {
  SDL_Rect area{};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer, &area);
  } else if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(target, nullptr, nullptr, &area.w, &area.h);
  } else {
    SDL_GetRendererOutputSize(renderer, &area.w, &area.h);
  }
  return {float(area.x), float(area.y), float(area.w), float(area.h)};
}

/// The area of a triangle within a rectangle: the triangle is cut by each of its four edges in turn.
double areaWithin(std::array<Point, 3> corners, const SDL_FRect& area) {
  std::array<Point, 8> polygon{corners[0], corners[1], corners[2]}, cut{};
  int count = 3;
  const auto clipBy = [&](auto inside, auto crossing) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const Point from = polygon[(i + count - 1) % count], to = polygon[i];
      if (inside(to)) {
        if (!inside(from)) cut[kept++] = crossing(from, to);
        cut[kept++] = to;
      } else if (inside(from)) {
        cut[kept++] = crossing(from, to);
      }
    }
    polygon = cut;
    count = kept;
  };
  const auto atX = [](float x) {
    return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](float y) {
    return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  const float left = area.x, right = area.x + area.w, top = area.y, bottom = area.y + area.h;
  clipBy([=](Point p) { return p.x >= left; }, atX(left));
  clipBy([=](Point p) { return p.x <= right; }, atX(right));
  clipBy([=](Point p) { return p.y >= top; }, atY(top));
  clipBy([=](Point p) { return p.y <= bottom; }, atY(bottom));
  double twice = 0;
  for (int i = 0; i < count; ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % count];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

double rectangleWithin(SDL_Renderer* renderer, const SDL_FRect* rect) {
  const SDL_FRect area = drawable(renderer);
  if (!rect) return double(area.w) * area.h;
  const float width = std::min(rect->x + rect->w, area.x + area.w) - std::max(rect->x, area.x);
  const float height = std::min(rect->y + rect->h, area.y + area.h) - std::max(rect->y, area.y);
  return width > 0 && height > 0 ? double(width) * height : 0;
}

SDL_FRect toFloat(const SDL_Rect* rect) {
  return rect ? SDL_FRect{float(rect->x), float(rect->y), float(rect->w), float(rect->h)} : SDL_FRect{};
}

template <class Index>
void countTriangles(SDL_Renderer* renderer, const float* xy, int stride, int vertices, const Index* indices,
                    int count) {
  const SDL_FRect area = drawable(renderer);
  const auto corner = [&](int i) {
    const float* at = reinterpret_cast<const float*>(reinterpret_cast<const char*>(xy) + i * stride);
    return Point{at[0], at[1]};
  };
  const int corners = indices ? count : vertices;
  for (int i = 0; i + 2 < corners; i += 3) {
    const auto vertex = [&](int k) { return indices ? int(indices[i + k]) : i + k; };
    filled += areaWithin({corner(vertex(0)), corner(vertex(1)), corner(vertex(2))}, area);
  }
}

/// Writes the time and the pixels filled since the last frame shown.
void frameShown() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::array<char, 64> line{};
  const int length = std::snprintf(line.data(), line.size(), "%lld.%09ld %.0f\n",
                                   static_cast<long long>(now.tv_sec), now.tv_nsec, filled);
  filled = 0;
  if (write(STDOUT_FILENO, line.data(), length) != length) _exit(1);
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  present(renderer);
  frameShown();
}

// A program that shows only the changed parts of its frame flushes its drawing and copies those parts into
// the window instead of presenting; SDL's own flushes do not come through here.
int SDL_RenderFlush(SDL_Renderer* renderer) {
  const int result = flush(renderer);
  frameShown();
  return result;
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int indexCount) {
  if (vertices) {
    countTriangles(renderer, &vertices->position.x, sizeof(SDL_Vertex), count, indices, indexCount);
  }
  return geometry(renderer, texture, vertices, count, indices, indexCount);
}

int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride, int count,
                          const void* indices, int indexCount, int indexSize) {
  if (indexSize == 1) {
    countTriangles(renderer, xy, xyStride, count, static_cast<const Uint8*>(indices), indexCount);
  } else if (indexSize == 2) {
    countTriangles(renderer, xy, xyStride, count, static_cast<const Uint16*>(indices), indexCount);
  } else {
    countTriangles(renderer, xy, xyStride, count, static_cast<const Uint32*>(indices), indexCount);
  }
  return geometryRaw(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, count, indices,
                     indexCount, indexSize);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                   const SDL_Rect* rect) {
  const SDL_FRect to = toFloat(rect);
  filled += rectangleWithin(renderer, rect ? &to : nullptr);
  return copy(renderer, texture, source, rect);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                    const SDL_FRect* rect) {
  filled += rectangleWithin(renderer, rect);
  return copyF(renderer, texture, source, rect);
}

// Turned copies are counted by their unturned rectangle.
int SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                     const SDL_Rect* rect, double angle, const SDL_Point* centre, SDL_RendererFlip flip) {
  const SDL_FRect to = toFloat(rect);
  filled += rectangleWithin(renderer, rect ? &to : nullptr);
  return copyEx(renderer, texture, source, rect, angle, centre, flip);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                      const SDL_FRect* rect, double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
  filled += rectangleWithin(renderer, rect);
  return copyExF(renderer, texture, source, rect, angle, centre, flip);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  const SDL_FRect to = toFloat(rect);
  filled += rectangleWithin(renderer, rect ? &to : nullptr);
  return fillRect(renderer, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  filled += rectangleWithin(renderer, rect);
  return fillRectF(renderer, rect);
}

}  // extern "C"
