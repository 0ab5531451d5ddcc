#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>
#include <utility>

#include "platform/atlas.h"
#include "platform/log.h"
#include "platform/sdl/sdl.h"

namespace platform {
namespace {

/// Advances are measured once, at the fonts' own units to the em, so that a text wraps alike at every size.
constexpr int kMeasuringSize = 1000;
/// Of the glyph atlas: eight of its largest pages.
constexpr std::size_t kAtlasBudget = std::size_t{8} * Atlas::kPageSide * Atlas::kPageSide;
/// What stands for a character that no font has; the first that some font does have.
constexpr std::array kReplacementMarks{U'\uFFFD', U'〓'};

/// One font file, opened at its first use.
class Face {
 public:
  explicit Face(const char* file) : file_(file) {}

  bool has(char32_t character) {
    if (!std::exchange(tried_, true)) open();
    return font_ && TTF_GlyphIsProvided32(font_.get(), character);
  }

  /// Only for a face that `has` something.
  TTF_Font* at(int pixels, int outline) {
    if (std::exchange(pixels_, pixels) != pixels) TTF_SetFontSize(font_.get(), pixels);
    if (TTF_GetFontOutline(font_.get()) != outline) TTF_SetFontOutline(font_.get(), outline);
    return font_.get();
  }

 private:
  void open() {
    font_.reset(TTF_OpenFont(file_, pixels_));
    if (!font_) return logError("Cannot open the font {}: {}", file_, TTF_GetError());
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  }

  const char* file_;
  bool tried_ = false;
  int pixels_ = kMeasuringSize;
  Owned<TTF_Font, TTF_CloseFont> font_;
};

struct TtfLibrary {
  TtfLibrary() {
    if (TTF_Init() != 0) throwSdlError("Cannot start the font library");
  }
  ~TtfLibrary() { TTF_Quit(); }
};

/// The smallest rectangle around the pixels of an ARGB surface that are not transparent.
SDL_Rect inkOf(const SDL_Surface& surface) {
  glm::ivec2 first{surface.w, surface.h}, last{-1};
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / kBytesPerPixel;
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & surface.format->Amask) == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

Bitmap toBitmap(const SDL_Surface& surface, const SDL_Rect& part) {
  Bitmap bitmap = Bitmap::blank({part.w, part.h});
  const auto* first = static_cast<const Uint8*>(surface.pixels) + part.y * surface.pitch +
                      part.x * surface.format->BytesPerPixel;
  SDL_ConvertPixels(part.w, part.h, surface.format->format, first, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels.data(), bitmap.pitch());
  return bitmap;
}

std::uint64_t keyOf(char32_t character, GlyphStyle style) {
  return std::uint64_t{character} | std::uint64_t{style.weight == Weight::kBold} << 31 |
         static_cast<std::uint64_t>(style.pixels) << 32 | static_cast<std::uint64_t>(style.outline) << 48;
}

}  // namespace

struct Fonts::State {
  /// A character as some face can show it.
  struct Source {
    Face* face = nullptr;
    char32_t character = 0;
  };

  explicit State(Gpu& gpu) : atlas(gpu) {}

  Face* faceWith(char32_t character, Weight weight) {
    for (Face& face : weight == Weight::kBold ? bold : regular) {
      if (face.has(character)) return &face;
    }
    return nullptr;
  }

  Source sourceOf(char32_t character, Weight weight) {
    if (Face* face = faceWith(character, weight)) return {face, character};
    for (const char32_t mark : kReplacementMarks) {
      if (Face* face = faceWith(mark, weight)) return {face, mark};
    }
    return {};
  }

  float measure(Source source) {
    int advance = 0;
    TTF_GlyphMetrics32(source.face->at(kMeasuringSize, 0), source.character, nullptr, nullptr, nullptr,
                       nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  Glyph rasterise(Source source, GlyphStyle style) {
    // The surface is a whole line box, grown by the outline and by whatever the glyph has outside it.
    TTF_Font* plain = source.face->at(style.pixels, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(plain, source.character, &left, nullptr, nullptr, &top, nullptr);
    const glm::ivec2 pen =
        glm::ivec2{std::max(0, -left), std::max(TTF_FontAscent(plain), top)} + style.outline;

    const Surface surface(TTF_RenderGlyph32_Blended(source.face->at(style.pixels, style.outline),
                                                    source.character, {255, 255, 255, 255}));
    const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
    if (SDL_RectEmpty(&ink)) return {};

    const Atlas::Slot slot = atlas.add(toBitmap(*surface, ink));
    const Vec2 bottomLeft(ink.x - pen.x, pen.y - ink.y - ink.h);
    return {slot.texture, slot.uv, {bottomLeft, bottomLeft + Vec2(ink.w, ink.h)}};
  }

  TtfLibrary library;
  std::array<Face, 2> regular{Face("/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf"),
                              Face("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")};
  std::array<Face, 2> bold{Face("/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"),
                           Face("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")};
  Atlas atlas;
  std::unordered_map<std::uint64_t, float> advances;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
};

Fonts::Fonts(Gpu& gpu) : state_(std::make_unique<State>(gpu)) {}
Fonts::~Fonts() = default;

bool Fonts::hasGlyph(char32_t character) { return state_->faceWith(character, Weight::kRegular) != nullptr; }

float Fonts::advance(char32_t character, Weight weight) {
  const auto [entry, added] = state_->advances.try_emplace(keyOf(character, {weight}));
  if (added) {
    if (const auto source = state_->sourceOf(character, weight); source.face)
      entry->second = state_->measure(source);
  }
  return entry->second;
}

Glyph Fonts::glyph(char32_t character, GlyphStyle style) {
  const auto [entry, added] = state_->glyphs.try_emplace(keyOf(character, style));
  if (added) {
    if (const auto source = state_->sourceOf(character, style.weight); source.face) {
      entry->second = state_->rasterise(source, style);
    }
  }
  return entry->second;
}

bool Fonts::crowded() const {
  // Outgrown, the glyphs in use are made again on one larger page: a frame's glyphs, a few times a run.
  return state_->atlas.pixelCount() > kAtlasBudget || state_->atlas.outgrown();
}

void Fonts::clear() {
  state_->glyphs.clear();
  state_->atlas.clear();
}

}  // namespace platform
