/*
 * Owns the SDL video library, one window and its OpenGL ES context, and converts between the
 * window's points and the drawable's pixels. Construction runs in a fixed order: hints, SDL,
 * context attributes, window, context; the members are destroyed in reverse, so SDL quits last.
 * Sizes cross the interface in pixels, and the density is measured anew for each conversion, so it
 * follows a window that moves to another display.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "math/Convert.h"
#include "platform/system/QuietStderr.h"

namespace Kelvane::Platform {
namespace {

std::runtime_error Failure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to itself, SDL ends up with a driver that shows nothing when it finds no display.
bool FellBackToNoDisplay() {
  // Call only after SDL_Init has succeeded: without a driver SDL returns null here. A driver named
  // by the hint, which SDL also reads from the environment, was asked for and is no fallback.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

// The hints come before SDL_Init because the video driver is chosen, and signal handlers are
// installed, during it.
Window::Library::Library(bool offscreen) {
  // Fingers and the mouse stay apart; the program decides how one stands in for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus also reaches the program as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (offscreen) {
    // The override priority is needed to win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }

  const QuietStderr quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Failure("cannot open a display");
  if (FellBackToNoDisplay()) {
    // A constructor that throws gets no destructor call, so SDL must be shut down by hand here.
    SDL_Quit();
    throw std::runtime_error("cannot open a display: is DISPLAY or WAYLAND_DISPLAY set?");
  }
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const std::string& title, Host::Resolution size, bool offscreen)
    : library(offscreen),
      window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const QuietStderr quiet;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (size.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.Width, size.Height, flags));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  // Covers both failures, since without a window the context stays null. The members built so far
  // clean up after the throw.
  if (!context) throw Failure("cannot create an OpenGL ES 3 graphics context");

  if (!offscreen) SDL_SetWindowMinimumSize(window.get(), MinimumWidth, MinimumHeight);
  // Matches the initial `vSync` of false, on which SetVSync relies when it skips a call that
  // changes nothing.
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() = default;

Host::Resolution Window::GetSize() const {
  Host::Resolution size;
  SDL_GL_GetDrawableSize(window.get(), &size.Width, &size.Height);
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test catches it.
  size.Fullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
  return size;
}

Host::Resolution Window::GetDisplaySize() const {
  // Full screen never changes the display's mode, so the window is then all there is to have.
  const Host::Resolution size = GetSize();
  SDL_DisplayMode mode;
  if (size.Fullscreen ||
      SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) != 0) {
    return size;
  }
  // The desktop mode is in points: 1440 x 900 at a density of 2 gives 2880 x 1800 pixels.
  const Vector2 density = GetPixelsPerPoint();
  return {TruncateToInt(mode.w * density.X), TruncateToInt(mode.h * density.Y)};
}

float Window::GetDpi() const {
  // Stays 0 if SDL cannot tell. A known value is raised to at least 96 per point: at a density of
  // 2, 160 becomes 192.
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr);
  // A large monitor seen from afar is as fine to the eye as a small one.
  return dpi > 0 ? std::max(dpi, 96 * GetPixelsPerPoint().Y) : 0;
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

Vector2 Window::GetPixelsPerPoint() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  const Host::Resolution pixels = GetSize();
  // The lower limit of 1 prevents a division by zero for a window without area.
  return Vector2(pixels.Width, pixels.Height) / Vector2(std::max(width, 1), std::max(height, 1));
}

Vector2 Window::PointsToPixels(Vector2 point) const {
  const Vector2 pixel = point * GetPixelsPerPoint();
  // Flips the vertical axis: in a drawable 1200 pixels high at a density of 2, a point 100 below
  // the top is 200 pixels down and so 1000 up.
  return {pixel.X, GetSize().Height - pixel.Y};
}

void Window::SetSize(Host::Resolution size) {
  // Full screen is left before the size is set. On entering it the requested width and height are
  // ignored, as the window takes the desktop's size.
  SDL_SetWindowFullscreen(window.get(), size.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (size.Fullscreen) return;
  const Vector2 points = Vector2(size.Width, size.Height) / GetPixelsPerPoint();
  SDL_SetWindowSize(window.get(), TruncateToInt(points.X), TruncateToInt(points.Y));
}

void Window::SetIcon(const Host::Texture& icon) {
  const int width = icon.GetWidth();
  const int height = icon.GetHeight();
  const auto pixels = icon.GetPixels();
  std::vector<Host::Color32> topDown;
  // The texture stores its bottom row first and SDL wants the top one first, so whole rows are
  // copied from the end backwards.
  for (auto rowEnd = pixels.end(); rowEnd != pixels.begin(); rowEnd -= width) {
    topDown.insert(topDown.end(), rowEnd - width, rowEnd);
  }
  // The surface borrows the memory of `topDown`, which must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32,
                                                            4 * width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::SetVSync(bool enabled) {
  if (std::exchange(vSync, enabled) != enabled) SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace Kelvane::Platform
