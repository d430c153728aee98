/*
 * Runs the text prompt and the notice that lie above the program. HandleInput passes the frame's
 * typing, pad buttons and presses to the prompt and consumes the input once the prompt has closed.
 * Draw lays out either the prompt or the notice on a fresh OverlayCanvas, seen by a camera that is
 * destroyed when there is nothing to show. Both share the font, loaded at first need, and the
 * start time of the caret's blinking.
 */
#include "host/Overlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/Device.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/OverlayColors.h"
#include "host/PromptView.h"
#include "host/Resources.h"

namespace Kelvane::Host {
namespace {

constexpr std::string_view kFontSheet = "HostFont";

void ApplyTyping(const Input& input, TextPrompt& prompt) {
  // Read once for the frame, so it holds for all of the frame's typing events, whatever their
  // order.
  const bool control =
      input.IsKeyDown(KeyCode::LeftControl) || input.IsKeyDown(KeyCode::RightControl);
  for (const TypingEvent& event : input.GetTypingEvents()) {
    if (const auto* text = std::get_if<std::string>(&event)) {
      prompt.Type(*text);
    } else if (control && std::get<KeyCode>(event) == KeyOf('a')) {
      prompt.SelectAll();
    } else {
      prompt.PressKey(std::get<KeyCode>(event));
    }
  }
}

// A finger that has just come down wins over the mouse; with neither, the result is empty.
std::optional<Vector2> FindPress(const Input& input) {
  for (const Touch& touch : input.GetTouches()) {
    if (touch.Phase == TouchPhase::Began) return touch.Position;
  }
  if (input.WasMouseButtonPressed(0)) return input.GetMousePosition();
  return std::nullopt;
}

void DrawNotice(OverlayCanvas& canvas, std::string_view text) {
  constexpr int kPadding = 5;
  const OverlayFont& font = canvas.GetFont();
  // Leaves one padding outside and one inside the panel on both sides: on a canvas 300 wide, a
  // line of 280 starts at 10 and its panel spans 5 to 295.
  const auto lines = font.Wrap(text, canvas.GetWidth() - 4 * kPadding);
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, font.Measure(line));

  const int x = (canvas.GetWidth() - width) / 2;
  int y = 2 * kPadding;
  const int height = static_cast<int>(lines.size()) * font.GetHeight();
  canvas.Panel({x - kPadding, y - kPadding, width + 2 * kPadding, height + 2 * kPadding},
               OverlayColors::Panel, OverlayColors::Outline);
  for (const std::string& line : lines) {
    // Compares addresses, not texts, so a later line that repeats the first is not coloured as a
    // title.
    canvas.Text(line, x, y, &line == &lines.front() ? OverlayColors::Title : OverlayColors::Text);
    y += font.GetHeight();
  }
}

}  // namespace

void Overlay::HandleInput() {
  TextPrompt& prompt = TextPrompt::Get();
  Input& input = Input::Get();
  const auto press = FindPress(input);
  // Restarting while the prompt is closed makes the caret start out lit when it opens.
  if (!prompt.IsOpen() || press || !input.GetTypingEvents().empty()) {
    blinkStart = Device::Get().Seconds;
  }
  if (!prompt.IsOpen()) return;

  ApplyTyping(input, prompt);
  if (input.WasButtonPressed("Button A")) prompt.Accept();
  if (input.WasButtonPressed("Button B")) prompt.Cancel();
  if (press) {
    // Serves only to lay out the prompt for the hit test; it is never submitted, so nothing of it
    // is drawn.
    OverlayCanvas canvas(GetFont());
    PromptView(prompt, canvas).Press(*press);
  }
  // The program stands still under the prompt, so the frame that closes it is the one that counts.
  if (!prompt.IsOpen()) input.Consume();
}

void Overlay::Draw() {
  Device& device = Device::Get();
  TextPrompt& prompt = TextPrompt::Get();
  // The notice runs out on time even while an open prompt covers it.
  if (device.Seconds >= device.NoticeUntil) device.Notice.clear();
  if (!prompt.IsOpen() && device.Notice.empty()) {
    if (camera) Graphics::Get().DestroyCamera(*camera);
    camera.reset();
    return;
  }

  PlaceCamera();
  OverlayCanvas canvas(GetFont());
  if (prompt.IsOpen()) {
    // Lit for the first 0.6 of each second: with a start at 10.0 it shows at 10.5 and is dark at
    // 10.7.
    const bool showCaret = std::fmod(device.Seconds - blinkStart, 1.0) < 0.6;
    PromptView(prompt, canvas).Draw(Input::Get().GetMousePosition(), showCaret);
  } else {
    DrawNotice(canvas, device.Notice);
  }
  canvas.Submit();
}

const OverlayFont& Overlay::GetFont() {
  // Made once and then left in place, since each canvas keeps a reference to it.
  if (!font) font.emplace(Resources::LoadTexture(kFontSheet));
  return *font;
}

void Overlay::PlaceCamera() {
  if (!camera) camera = Graphics::Get().CreateCamera("Host Overlay");
  const Device& device = Device::Get();
  camera->Depth = std::numeric_limits<float>::max();
  camera->CullingMask = 1u << OverlayLayer;
  camera->Clear = ClearMode::Nothing;
  camera->Orthographic = true;
  // Half the height, with the camera at the screen's centre, matches the device pixels that
  // OverlayCanvas submits: 540 and (960, 540) on a 1920 x 1080 screen. Set at each Draw, so a
  // resized screen is followed.
  camera->OrthographicSize = device.ScreenHeight / 2.0f;
  camera->Position = {device.ScreenWidth / 2.0f, device.ScreenHeight / 2.0f, -2};
}

}  // namespace Kelvane::Host
