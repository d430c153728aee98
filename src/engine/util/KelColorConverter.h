#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/util/KelColor.h"

namespace Kelvane {

/// Converts between colours and text for code that handles values of any type. The only other type
/// it knows is std::string; anything else throws std::invalid_argument.
struct KelColorConverter {
  static bool CanConvertFrom(const std::type_info& sourceType) {
    return sourceType == typeid(std::string);
  }

  static KelColor ConvertFrom(const std::any& value) {
    if (!CanConvertFrom(value.type()))
      throw std::invalid_argument("Only text converts to a colour");
    return KelColor::Parse(std::any_cast<const std::string&>(value));
  }

  static std::any ConvertTo(KelColor value, const std::type_info& destinationType) {
    if (destinationType != typeid(std::string)) {
      throw std::invalid_argument("A colour converts only to text");
    }
    return value.ToString();
  }
};

}  // namespace Kelvane
