/*
 * Holds a pair of integer coordinates, (0, 0) by default, that is passed and compared by value.
 */
#pragma once

#include <string>

namespace Kelvane {

struct Point {
  int X = 0;
  int Y = 0;

  constexpr Point() = default;
  constexpr Point(int x, int y) : X(x), Y(y) {}

  std::string ToString() const;

  constexpr bool Equals(Point other) const { return *this == other; }
  friend constexpr bool operator==(Point, Point) = default;
};

}  // namespace Kelvane
