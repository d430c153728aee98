#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/util/OrderedMap.h"

namespace Kelvane {

/// The properties that an object makes reachable by name.
struct PropertyTable {
  struct Property {
    std::function<std::any()> Get;
    std::function<void(const std::any&)> Set;
  };

  template <typename T>
  void Add(std::string name, std::function<T()> get, std::function<void(T)> set) {
    Properties.Set(std::move(name), {get, [set](const std::any& v) { set(std::any_cast<T>(v)); }});
  }

  OrderedMap<std::string, Property> Properties;
};

namespace KelUtil {

/// An unknown name throws std::out_of_range, a value of another type std::bad_any_cast.
template <typename T>
T GetPropertyValue(const PropertyTable& object, std::string_view propertyName) {
  return std::any_cast<T>(object.Properties.At(propertyName).Get());
}

inline void SetPropertyValue(PropertyTable& object, std::string_view propertyName,
                             const std::any& value) {
  object.Properties.At(propertyName).Set(value);
}

}  // namespace KelUtil
}  // namespace Kelvane
