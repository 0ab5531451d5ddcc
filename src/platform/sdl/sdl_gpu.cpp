#include "platform/sdl/sdl_gpu.h"

#include <string_view>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

/// NaN gives 0.
float clampChannel(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

/// With premultiplied colours, adding light is blending with an alpha of 0: one blend mode serves for both.
SDL_Color premultiplied(Color color, Blend blend) {
  const float alpha = clampChannel(color.a);
  const auto byte = [alpha](float channel) {
    return static_cast<Uint8>(std::lround(255 * alpha * clampChannel(channel)));
  };
  return {byte(color.r), byte(color.g), byte(color.b), blend == Blend::kAdd ? Uint8{0} : byte(1)};
}

void premultiply(std::span<Uint8> pixels) {
  for (Uint8 *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kBytesPerPixel) {
    const unsigned alpha = pixel[3];
    if (alpha == SDL_ALPHA_OPAQUE) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

SDL_BlendMode premultipliedBlendMode() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, glm::ivec2 size, Uint32 format)
      : Texture(size), handle(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, size.x, size.y)) {
    if (!handle) {
      logError("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(handle.get(), premultipliedBlendMode());
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  }

  const Owned<SDL_Texture, SDL_DestroyTexture> handle;

 private:
  bool holdsPlanes() const {
    Uint32 format = 0;
    return SDL_QueryTexture(handle.get(), &format, nullptr, nullptr, nullptr) == 0 &&
           format == SDL_PIXELFORMAT_IYUV;
  }

  void write(const Bitmap& patch, glm::ivec2 offset) override {
    if (!handle) return;
    if (holdsPlanes()) throw std::logic_error("a video texture takes planes only");
    std::vector<Uint8> band;
    for (int top = 0; top < patch.size.y; top += Bitmap::kBandRows) {
      const SDL_Rect area{offset.x, offset.y + top, patch.size.x,
                          std::min(Bitmap::kBandRows, patch.size.y - top)};
      const auto first = patch.pixels.begin() + top * patch.pitch();
      band.assign(first, first + area.h * patch.pitch());
      premultiply(band);
      SDL_UpdateTexture(handle.get(), &area, band.data(), patch.pitch());
    }
  }

  // Opaque: there is no alpha to premultiply by.
  void writePlanes(const Planes& picture) override {
    if (!handle) return;
    if (!holdsPlanes()) Texture::writePlanes(picture);
    const auto [y, u, v] = picture.rows;
    const auto [yPitch, uPitch, vPitch] = picture.pitch;
    SDL_UpdateYUVTexture(handle.get(), nullptr, y, yPitch, u, uPitch, v, vPitch);
  }
};

}  // namespace

/// GLX's copy of part of the back buffer into the window, found at run time so that nothing links against
/// GLX.
class SdlGpu::PartCopy {
 public:
  /// Null unless the renderer draws through GLX and it offers the copy.
  static std::unique_ptr<PartCopy> find(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || SDL_GetHintBoolean(kHint, SDL_FALSE)) {
      return nullptr;
    }
    // The renderer's context is current from its making on, and this thread alone draws.
    auto copy = std::make_unique<PartCopy>();
    const auto currentDisplay = function<void* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = function<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto currentContext = function<void* (*)()>("glXGetCurrentContext");
    const auto queryContext = function<int (*)(void*, void*, int, int*)>("glXQueryContext");
    const auto extensions = function<const char* (*)(void*, int)>("glXQueryExtensionsString");
    copy->copy_ = function<void (*)(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
    copy->queryDrawable_ = function<void (*)(void*, unsigned long, int, unsigned*)>("glXQueryDrawable");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions ||
        !copy->copy_ || !copy->queryDrawable_) {
      return nullptr;
    }
    copy->display_ = currentDisplay();
    copy->drawable_ = currentDrawable();
    void* context = currentContext();
    int screen = 0;
    if (!copy->display_ || !copy->drawable_ || !context ||
        queryContext(copy->display_, context, kScreenAttribute, &screen) != 0) {
      return nullptr;
    }
    const char* offered = extensions(copy->display_, screen);
    const std::string_view names = offered ? offered : "";
    if (names.find("GLX_MESA_copy_sub_buffer ") == std::string_view::npos &&
        !names.ends_with("GLX_MESA_copy_sub_buffer")) {
      return nullptr;
    }
    return copy;
  }

  /// `area` in window pixels from the top left.
  void operator()(const SDL_Rect& area, int windowHeight) const {
    copy_(display_, drawable_, area.x, windowHeight - area.y - area.h, area.w, area.h);
  }

  /// The window's size as the X server has it now, which is the size that the back buffer takes when it is
  /// next made anew; 0 where it cannot tell.
  glm::ivec2 windowSize() const {
    unsigned width = 0;
    unsigned height = 0;
    queryDrawable_(display_, drawable_, kWidthAttribute, &width);
    queryDrawable_(display_, drawable_, kHeightAttribute, &height);
    return {int(width), int(height)};
  }

  /// Set, it keeps to the copy of the whole frame, as on any other window system.
  static constexpr const char* kHint = "TALVORINE_WHOLE_PRESENTS";

 private:
  static constexpr int kScreenAttribute = 0x800C;  // GLX_SCREEN
  static constexpr int kWidthAttribute = 0x801D;   // GLX_WIDTH
  static constexpr int kHeightAttribute = 0x801E;  // GLX_HEIGHT

  template <typename Function>
  static Function function(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  }

  void (*copy_)(void*, unsigned long, int, int, int, int) = nullptr;
  void (*queryDrawable_)(void*, unsigned long, int, unsigned*) = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

SDL_Rect toWindow(const Letterbox& letterbox, const Rect& rect) {
  const glm::ivec2 topLeft = glm::round(letterbox.toWindow({rect.min.x, rect.max.y}));
  const glm::ivec2 bottomRight = glm::round(letterbox.toWindow({rect.max.x, rect.min.y}));
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

SDL_Rect SdlGpu::screenArea() const {
  // Allows for the rounding of a screen that fills the window exactly.
  constexpr float kSlack = 1e-3f;
  const glm::ivec2 topLeft = glm::ceil(letterbox_.toWindow({0, screenSize_.y}) - kSlack);
  const glm::ivec2 bottomRight = glm::floor(letterbox_.toWindow({screenSize_.x, 0}) + kSlack);
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

SdlGpu::SdlGpu(SDL_Window& window, Vec2 screenSize)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)),
      screenSize_(screenSize),
      letterbox_(screenSize, screenSize) {
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlendMode()) != 0) {
    throwSdlError("Cannot draw with OpenGL");
  }
  // Before any texture is made, as some renderers take the mode then: the clips are BT.601 with the limited
  // range, whatever their size.
  SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601);
  partCopy_ = PartCopy::find(*renderer_);
}

SdlGpu::~SdlGpu() = default;

std::unique_ptr<Texture> SdlGpu::createTexture(glm::ivec2 size) {
  return std::make_unique<SdlTexture>(renderer_.get(), size, SDL_PIXELFORMAT_RGBA32);
}

std::unique_ptr<Texture> SdlGpu::createVideoTexture(glm::ivec2 size) {
  return std::make_unique<SdlTexture>(renderer_.get(), size, SDL_PIXELFORMAT_IYUV);
}

bool SdlGpu::beginFrame() {
  // With a texture as the target, the renderer gives the texture's size as its output's.
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  glm::ivec2 output{0};
  SDL_GetRendererOutputSize(renderer_.get(), &output.x, &output.y);
  output = glm::max(output, 1);
  letterbox_ = Letterbox(screenSize_, output);
  if (partCopy_) {
    if (output != frameSize_ || !sized_) {
      // The software GLX gives the back buffer the window's new size only once it has been swapped; until
      // then drawing and copies would go to a buffer of the old size. What the swap shows is drawn over
      // below.
      SDL_RenderPresent(renderer_.get());
      kept_ = false;
      sized_ = false;
    }
    frameSize_ = output;
  } else if (output != frameSize_ || !frame_) {
    frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                   output.x, output.y));
    if (!frame_) throwSdlError("Cannot keep the frame");
    // Shown as it is: a plain copy, pixel for pixel.
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
    frameSize_ = output;
    kept_ = false;
  }
  SDL_SetRenderTarget(renderer_.get(), keeper());
  if (std::exchange(kept_, true)) return true;
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  drawn_.assign(1, {0, 0, frameSize_.x, frameSize_.y});
  if (partCopy_ && !sized_) {
    // The clear has made the back buffer anew. A window that has changed size again since its event was
    // read is drawn whole again at the next frame, once its size has caught up.
    SDL_RenderFlush(renderer_.get());
    const glm::ivec2 window = partCopy_->windowSize();
    sized_ = window == frameSize_ || window == glm::ivec2{0};
  }
  return false;
}

void SdlGpu::confineTo(const Rect& area) {
  const Vec2 topLeft = glm::floor(letterbox_.toWindow({area.min.x, area.max.y}));
  const Vec2 bottomRight = glm::ceil(letterbox_.toWindow({area.max.x, area.min.y}));
  const SDL_Rect wanted{int(topLeft.x), int(topLeft.y), int(bottomRight.x - topLeft.x),
                        int(bottomRight.y - topLeft.y)};
  const SDL_Rect screen = screenArea();
  if (!SDL_IntersectRect(&screen, &wanted, &area_)) area_ = {};
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  if (partCopy_ && !SDL_RectEmpty(&area_)) drawn_.push_back(area_);
}

void SdlGpu::beginArea(const Rect& area, Color color) {
  confineTo(area);
  const SDL_Color clear = premultiplied(color, Blend::kAlpha);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer_.get(), &area_);
  SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlendMode());
}

bool SdlGpu::keepUnderlay() {
  if (!frame_ && !partCopy_) return false;
  if (!underlay_ || underlaySize_ != frameSize_) {
    // The back buffer cannot be copied from as a texture can: it is read back instead.
    const int access = partCopy_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET;
    underlay_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, frameSize_.x, frameSize_.y));
    if (!underlay_) return false;
    SDL_SetTextureBlendMode(underlay_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(underlay_.get(), SDL_ScaleModeNearest);
    underlaySize_ = frameSize_;
  }
  if (partCopy_) {
    underlayUpsideDown_ = copyBackBufferToUnderlay();
    if (underlayUpsideDown_) return true;
    const Bitmap frame = readWindow({0, 0, frameSize_.x, frameSize_.y});
    return SDL_UpdateTexture(underlay_.get(), nullptr, frame.pixels.data(), frame.pitch()) == 0;
  }
  SDL_SetRenderTarget(renderer_.get(), underlay_.get());
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
  return true;
}

bool SdlGpu::copyBackBufferToUnderlay() {
  // Reading the frame back would cost two copies of it in memory for a moment, at every popup.
  constexpr unsigned kTexture2d = 0x0DE1;  // GL_TEXTURE_2D
  if (!copyTexSubImage2D_) {
    copyTexSubImage2D_ =
        reinterpret_cast<decltype(copyTexSubImage2D_)>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
    if (!copyTexSubImage2D_) return false;
  }
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_RenderFlush(renderer_.get());
  float width = 0;
  float height = 0;
  if (SDL_GL_BindTexture(underlay_.get(), &width, &height) != 0) return false;
  // Only a plain texture of the frame's own size takes the copy texel for pixel.
  const bool plain = width == 1 && height == 1;
  if (plain) copyTexSubImage2D_(kTexture2d, 0, 0, 0, 0, 0, frameSize_.x, frameSize_.y);
  SDL_GL_UnbindTexture(underlay_.get());
  return plain;
}

void SdlGpu::beginAreaOnUnderlay(const Rect& area) {
  confineTo(area);
  if (!underlay_ || SDL_RectEmpty(&area_)) return;
  if (!underlayUpsideDown_) {
    SDL_RenderCopy(renderer_.get(), underlay_.get(), &area_, &area_);
    return;
  }
  const SDL_Rect from{area_.x, underlaySize_.y - area_.y - area_.h, area_.w, area_.h};
  SDL_RenderCopyEx(renderer_.get(), underlay_.get(), &from, &area_, 0, nullptr, SDL_FLIP_VERTICAL);
}

void SdlGpu::draw(const Texture* texture, Blend blend, const std::optional<Rect>& clip,
                  std::span<const Vertex> vertices, std::span<const int> indices) {
  SDL_Texture* handle = texture ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
  // An empty clip would stand for none.
  if ((texture && !handle) || SDL_RectEmpty(&area_)) return;

  SDL_Rect visible = area_;
  if (clip) {
    const SDL_Rect wanted = toWindow(letterbox_, *clip);
    if (!SDL_IntersectRect(&area_, &wanted, &visible)) return;
  }

  converted_.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 position = letterbox_.toWindow(vertex.position);
    // SDL refuses the whole batch if rounding has taken one coordinate out of the texture.
    const Vec2 uv = glm::clamp(vertex.uv, 0.f, 1.f);
    converted_.push_back({{position.x, position.y}, premultiplied(vertex.color, blend), {uv.x, uv.y}});
  }
  SDL_RenderSetClipRect(renderer_.get(), &visible);
  SDL_RenderGeometry(renderer_.get(), handle, converted_.data(), static_cast<int>(converted_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

Bitmap SdlGpu::readPixels() { return readWindow(screenArea()); }

Bitmap SdlGpu::readWindow(const SDL_Rect& area) {
  SDL_SetRenderTarget(renderer_.get(), keeper());
  Bitmap bitmap = Bitmap::blank({area.w, area.h});
  SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
  return bitmap;
}

void SdlGpu::present() {
  if (partCopy_) {
    SDL_RenderFlush(renderer_.get());
    // A copy beyond the back buffer is an error that ends the program.
    const SDL_Rect buffer{0, 0, frameSize_.x, frameSize_.y};
    SDL_Rect shown;
    for (const SDL_Rect& area : drawn_) {
      if (sized_ && SDL_IntersectRect(&area, &buffer, &shown)) (*partCopy_)(shown, frameSize_.y);
    }
    drawn_.clear();
    return;
  }
  if (!frame_) return;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
}

}  // namespace platform
