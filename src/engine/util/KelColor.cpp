/*
 * Converts colours to and from text, HSV and linear light, and mixes them. Most results pass
 * through the constructors of `KelColor`, which wrap a channel that is out of range, so code that
 * must clamp does so beforehand. Hue has two units here: `GetHSV` gives a fraction of a turn while
 * `FromHSV` takes degrees, and `HSVLerp` converts between them.
 */
#include "engine/util/KelColor.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/util/KelUtil.h"
#include "engine/util/NumberText.h"
#include "engine/util/Text.h"
#include "engine/util/Utf8.h"

namespace Kelvane {
namespace {

float Power(double base, double exponent) { return static_cast<float>(std::pow(base, exponent)); }

// The sRGB curve: a straight line near black and a power above it. Negative input takes the line,
// so `Power` gets no negative base.
float ChannelToLinear(float v) {
  return v <= 0.04045f ? v / 12.92f : Power((v + 0.055f) / 1.055f, 2.4);
}

float ChannelFromLinear(float v) {
  return v < 0.0031308f ? v * 12.92f : 1.055f * Power(v, 0.41666f) - 0.055f;
}

// Narrows to float so that the constructor for channels in 0..1 is chosen, not the one for ints.
KelColor FromUnitChannels(double r, double g, double b) {
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

}  // namespace

KelColor KelColor::FromHex(std::string_view hex) {
  while (hex.starts_with('#')) hex.remove_prefix(1);
  if (Utf8::Length(hex) != 6) return Transparent;

  unsigned rgb = 0;
  const char* end = hex.data() + hex.size();
  // Parsing stops at the first character that is no hex digit, so any stop before the end means
  // bad input.
  if (std::from_chars(hex.data(), end, rgb, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", hex));
  }
  // No masks are needed, as the constructor keeps the low eight bits: for FF8000 the green
  // argument is 0xFF80, stored as 0x80.
  return {static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb)};
}

KelColor KelColor::Parse(std::string_view colorString) {
  const std::vector<std::string> parts = Text::Split(colorString, ',');
  // Parts after the fourth are ignored.
  if (parts.size() < 4) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour of four numbers", colorString));
  }
  return {NumberText::ParseByte(parts[0]), NumberText::ParseByte(parts[1]),
          NumberText::ParseByte(parts[2]), NumberText::ParseByte(parts[3])};
}

std::string KelColor::ToString() const { return fmt::format("{}, {}, {}, {}", R, G, B, A); }

// The product leaves alpha alone: (200, 100, 50, 128) becomes (100, 50, 25, 128).
KelColor KelColor::FromNonPremultiplied(KelColor color) { return color * (color.A / 255.0f); }

KelColor KelColor::FromHSV(double h, double s, double v) {
  if (s == 0) return FromUnitChannels(v, v, v);

  // The sector is the sixth of the colour wheel and `f` the position within it. A hue of 90 gives
  // sector 1 and f = 0.5, so full saturation and value yield (0.5, 1, 0).
  const double sector = std::floor(h / 60);
  const double f = h / 60 - sector;
  const double p = v * (1 - s);
  const double q = v * (1 - f * s);
  const double t = v * (1 - (1 - f) * s);
  switch (TruncateToInt(sector)) {
    case 0: return FromUnitChannels(v, t, p);
    case 1: return FromUnitChannels(q, v, p);
    case 2: return FromUnitChannels(p, v, t);
    case 3: return FromUnitChannels(p, q, v);
    case 4: return FromUnitChannels(t, p, v);
    case 5: return FromUnitChannels(v, p, q);
    default: return Black;
  }
}

void KelColor::GetHSV(float& h, float& s, float& v) const {
  const auto [r, g, b] = ToVector3();
  const float max = std::max({r, g, b});
  const float range = max - std::min({r, g, b});
  v = max;
  // Grey has no hue. Leaving here also keeps the divisions by `range` and `max` below from
  // dividing by zero, since black has no range either.
  if (range == 0) {
    h = s = 0;
    return;
  }
  s = range / max;

  // The half-range term cancels when two offsets are subtracted, leaving a signed distance of at
  // most a sixth of a turn from the primary.
  const auto offset = [&](float channel) { return ((max - channel) / 6 + range / 2) / range; };
  if (r == max) {
    h = offset(b) - offset(g);
  } else if (g == max) {
    h = 1.0f / 3 + offset(r) - offset(b);
  } else {
    h = 2.0f / 3 + offset(g) - offset(r);
  }
  // Magenta comes out as -1/6 from red and wraps to 5/6.
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
}

KelColor KelColor::FromLinear(Vector3 linear) {
  // Clamping comes before the conversion to bytes, where a channel slightly above 1 would wrap
  // round to nearly black.
  return KelColor(Vector3::Clamp(Vector3FromLinear(linear), Vector3::Zero, Vector3::One));
}

Vector3 KelColor::Vector3ToLinear(Vector3 srgb) {
  return {ChannelToLinear(srgb.X), ChannelToLinear(srgb.Y), ChannelToLinear(srgb.Z)};
}

Vector3 KelColor::Vector3FromLinear(Vector3 linear) {
  return {ChannelFromLinear(linear.X), ChannelFromLinear(linear.Y), ChannelFromLinear(linear.Z)};
}

KelColor KelColor::Lerp(KelColor color1, KelColor color2, float lerp) {
  const auto mix = [lerp](float a, float b) { return WrapToByte(KelUtil::Lerp(a, b, lerp)); };
  return {mix(color1.R, color2.R), mix(color1.G, color2.G), mix(color1.B, color2.B),
          mix(color1.A, color2.A)};
}

KelColor KelColor::HSVLerp(KelColor color1, KelColor color2, float lerp) {
  Vector3 from, to;
  color1.GetHSV(from.X, from.Y, from.Z);
  color2.GetHSV(to.X, to.Y, to.Z);
  // Hue is mixed as a plain number, not the short way round: halfway from red (0) to magenta (5/6)
  // is 5/12 of a turn, a green.
  const auto [turns, s, v] = Vector3::Lerp(from, to, lerp);
  return FromHSV(KelUtil::Mod(turns, 1.0f) * 360.0, s, v);
}

// The source alpha alone weights the colour channels: at 255 the source replaces the destination,
// at 0 the destination stays as it is.
KelColor KelColor::Blend(KelColor srcColor, KelColor destColor) {
  const float a = srcColor.A / 255.0f;
  const auto mix = [a](float src, float dest) { return WrapToByte(a * src + (1 - a) * dest); };
  return {mix(srcColor.R, destColor.R), mix(srcColor.G, destColor.G), mix(srcColor.B, destColor.B),
          WrapToByte(srcColor.A + (1 - a) * destColor.A)};
}

}  // namespace Kelvane
