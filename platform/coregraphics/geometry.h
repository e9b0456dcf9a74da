// Geometry values of the drawing platform: points, sizes, rectangles and affine transforms.
#pragma once

#include <cmath>

namespace coregraphics {

using CGFloat = double;

struct CGPoint {
  CGFloat x = 0, y = 0;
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

inline constexpr CGPoint CGPointMake(CGFloat x, CGFloat y) {
  return {x, y};
}
inline constexpr CGSize CGSizeMake(CGFloat width, CGFloat height) {
  return {width, height};
}
inline constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
  return {{x, y}, {width, height}};
}
inline bool CGRectEqualToRect(const CGRect& a, const CGRect& b) {
  return a == b;
}
inline CGFloat CGRectGetMinX(const CGRect& r) {
  return std::fmin(r.origin.x, r.origin.x + r.size.width);
}
inline CGFloat CGRectGetMinY(const CGRect& r) {
  return std::fmin(r.origin.y, r.origin.y + r.size.height);
}
inline CGFloat CGRectGetMaxX(const CGRect& r) {
  return std::fmax(r.origin.x, r.origin.x + r.size.width);
}
inline CGFloat CGRectGetMaxY(const CGRect& r) {
  return std::fmax(r.origin.y, r.origin.y + r.size.height);
}
inline CGFloat CGRectGetWidth(const CGRect& r) {
  return std::fabs(r.size.width);
}
inline CGFloat CGRectGetHeight(const CGRect& r) {
  return std::fabs(r.size.height);
}
inline CGFloat CGRectGetMidX(const CGRect& r) {
  return (CGRectGetMinX(r) + CGRectGetMaxX(r)) / 2;
}
inline CGFloat CGRectGetMidY(const CGRect& r) {
  return (CGRectGetMinY(r) + CGRectGetMaxY(r)) / 2;
}

// x' = a·x + c·y + tx, y' = b·x + d·y + ty
struct CGAffineTransform {
  CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const CGAffineTransform&) const = default;
};

inline constexpr CGAffineTransform CGAffineTransformIdentity{};

inline constexpr CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) {
  return {sx, 0, 0, sy, 0, 0};
}
inline constexpr CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty) {
  return {1, 0, 0, 1, tx, ty};
}
inline bool CGAffineTransformIsIdentity(const CGAffineTransform& t) {
  return t == CGAffineTransformIdentity;
}
inline bool CGAffineTransformEqualToTransform(const CGAffineTransform& a, const CGAffineTransform& b) {
  return a == b;
}

}  // namespace coregraphics
