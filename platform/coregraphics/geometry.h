// Geometry values of the drawing platform: points, sizes, rectangles and affine transforms.
#pragma once

#include <cmath>

namespace coregraphics {

using CGFloat = double;

struct CGPoint {
  CGFloat x = 0, y = 0;
  // Compares components exactly, without tolerance; a point holding NaN does not even equal
  // itself.
  bool operator==(const CGPoint&) const = default;
};
struct CGSize {
  CGFloat width = 0, height = 0;
  bool operator==(const CGSize&) const = default;
};
struct CGRect {
  CGPoint origin;
  CGSize size;
  bool operator==(const CGRect&) const = default;
};

inline constexpr CGPoint CGPointZero{};
inline constexpr CGSize CGSizeZero{};
inline constexpr CGRect CGRectZero{};

inline constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
  return {{x, y}, {width, height}};
}
// A negative width reaches left of the origin, so the origin is then the larger edge: x 10 with
// width -4 gives 10, not 6.
inline CGFloat CGRectGetMaxX(const CGRect& r) {
  return std::fmax(r.origin.x, r.origin.x + r.size.width);
}
// The same rule vertically: y 5 with height 20 gives 25, with height -20 it gives 5.
inline CGFloat CGRectGetMaxY(const CGRect& r) {
  return std::fmax(r.origin.y, r.origin.y + r.size.height);
}

// x' = a·x + c·y + tx, y' = b·x + d·y + ty
struct CGAffineTransform {
  // These defaults form the identity, which is why CGAffineTransformIdentity is written with empty
  // braces.
  CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const CGAffineTransform&) const = default;
};

inline constexpr CGAffineTransform CGAffineTransformIdentity{};

inline constexpr CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) {
  return {sx, 0, 0, sy, 0, 0};
}
// Exact as well: a scale of 1.0000001 is not the identity.
inline bool CGAffineTransformIsIdentity(const CGAffineTransform& t) {
  return t == CGAffineTransformIdentity;
}

}  // namespace coregraphics
