// Cells and rectangles: (x1, y1, x2, y2), x2 and y2 one past the last column
// and row.
#pragma once

#include <algorithm>

namespace tui {

struct Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
  Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
};

struct Rect {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

  bool operator==(const Rect&) const = default;
  int Width() const { return X2 - X1; }
  int Height() const { return Y2 - Y1; }
  Point TopLeft() const { return {X1, Y1}; }
  // Also true for the inverted rectangles that Intersection can return.
  bool IsEmpty() const { return X2 <= X1 || Y2 <= Y1; }
  bool Contains(Point p) const { return p.X >= X1 && p.X < X2 && p.Y >= Y1 && p.Y < Y2; }
  Rect Moved(Point by) const { return {X1 + by.X, Y1 + by.Y, X2 + by.X, Y2 + by.Y}; }
  Rect Grown(int dx, int dy) const { return {X1 - dx, Y1 - dy, X2 + dx, Y2 + dy}; }
  // Rectangles that do not meet give an inverted result: columns 0 to 2 and 5 to 8 yield X1 = 5
  // and X2 = 2, a width of -3. Test IsEmpty before using the size.
  Rect Intersection(const Rect& o) const {
    return {std::max(X1, o.X1), std::max(Y1, o.Y1), std::min(X2, o.X2), std::min(Y2, o.Y2)};
  }
};

}  // namespace tui
