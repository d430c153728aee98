// The text forms of the math types, for diagnostics.

#include <charconv>
#include <stdexcept>

#include "math/BoundingBox.h"
#include "math/Matrix.h"
#include "math/Point.h"
#include "math/Ray.h"
#include "math/Rectangle.h"
#include "math/Vector4.h"

namespace Kelvane {
namespace {

// One "name:value" piece of text. The constructors are implicit, so a braced list can mix strings,
// ints and floats, and nested values arrive already formatted.
struct Field {
  Field(const char* name, const std::string& value) : Text(std::string(name) + ':' + value) {}
  Field(const char* name, int value) : Field(name, std::to_string(value)) {}
  Field(const char* name, float value) : Field(name, "") {
    char digits[32];
    // to_chars writes the shortest digits that read back as the same float, whatever the locale.
    // It adds no terminator, so the returned pointer marks the end.
    Text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
  }

  std::string Text;
};

/// "{Name:value Name:value}"
std::string Braced(std::initializer_list<Field> fields) {
  std::string text = "{";
  for (const Field& field : fields) text += field.Text + ' ';
  // Turns the space after the last field into the closing brace: "{X:1 Y:2 " becomes "{X:1 Y:2}".
  // An empty list would lose its opening brace, so callers pass at least one field.
  text.back() = '}';
  return text;
}

}  // namespace

std::string Vector2::ToString() const { return Braced({{"X", X}, {"Y", Y}}); }

std::string Vector3::ToString() const { return Braced({{"X", X}, {"Y", Y}, {"Z", Z}}); }

std::string Vector4::ToString() const { return Braced({{"X", X}, {"Y", Y}, {"Z", Z}, {"W", W}}); }

std::string Quaternion::ToString() const {
  throw std::logic_error("Quaternion::ToString is not implemented");
}

std::string Matrix::ToString() const {
  // One braced group for each row, with a space between groups.
  return Braced({{"M11", M11}, {"M12", M12}, {"M13", M13}, {"M14", M14}}) + ' ' +
         Braced({{"M21", M21}, {"M22", M22}, {"M23", M23}, {"M24", M24}}) + ' ' +
         Braced({{"M31", M31}, {"M32", M32}, {"M33", M33}, {"M34", M34}}) + ' ' +
         Braced({{"M41", M41}, {"M42", M42}, {"M43", M43}, {"M44", M44}});
}

// The normal brings its own braces, as in "{Normal:{X:0 Y:1 Z:0} D:-2}".
std::string Plane::ToString() const { return Braced({{"Normal", Normal.ToString()}, {"D", D}}); }

std::string Ray::ToString() const {
  return Braced({{"Position", Position.ToString()}, {"Direction", Direction.ToString()}});
}

std::string BoundingBox::ToString() const {
  return Braced({{"Min", Min.ToString()}, {"Max", Max.ToString()}});
}

std::string Point::ToString() const { return Braced({{"X", X}, {"Y", Y}}); }

std::string Rectangle::ToString() const {
  return Braced({{"X", X}, {"Y", Y}, {"Width", Width}, {"Height", Height}});
}

}  // namespace Kelvane
