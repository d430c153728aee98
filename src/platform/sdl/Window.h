#pragma once

#include <memory>
#include <string>

#include "host/Device.h"
#include "host/Texture.h"
#include "math/Vector2.h"

struct SDL_Window;

namespace Kelvane::Platform {

/// The window, with an OpenGL ES 3 context that is current while it lives.
class Window {
 public:
  static constexpr int MinimumWidth = 320;
  static constexpr int MinimumHeight = 240;

  /// An off-screen window needs no display and shows nothing. Throws `std::runtime_error` when
  /// there is no display or no graphics context.
  Window(const std::string& title, Host::Resolution size, bool offscreen);
  ~Window();

  /// In pixels, of which a high-density display has several to one of the window's points.
  Host::Resolution GetSize() const;
  Host::Resolution GetDisplaySize() const;
  /// 0 when unknown.
  float GetDpi() const;
  bool IsMinimized() const;
  /// From points below the window's top left to pixels above its lower left.
  Vector2 PointsToPixels(Vector2 point) const;

  void SetSize(Host::Resolution size);
  void SetIcon(const Host::Texture& icon);
  void SetVSync(bool enabled);
  void Present();

 private:
  /// Keeps SDL running.
  struct Library {
    explicit Library(bool offscreen);
    ~Library();
  };

  Vector2 GetPixelsPerPoint() const;

  Library library;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  bool vSync = false;
};

}  // namespace Kelvane::Platform
