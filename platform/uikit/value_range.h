// A value kept inside a range, as sliders and steppers keep theirs: moving one bound past the
// other moves both, and the value is clamped again whenever the range changes. A value or bound
// that is not a finite number (NaN or an infinity) is refused, so the range always holds a number.
#pragma once

#include <algorithm>
#include <cmath>

namespace uikit {

template <class T>
class ValueRange {
 public:
  constexpr ValueRange(T minimum, T maximum) : minimum_(minimum), maximum_(maximum) {}

  T value() const { return value_; }
  T minimum() const { return minimum_; }
  T maximum() const { return maximum_; }

  void setValue(T value) {
    if (std::isfinite(value)) value_ = std::clamp(value, minimum_, maximum_);
  }
  void setMinimum(T minimum) {
    if (!std::isfinite(minimum)) return;
    minimum_ = minimum;
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
  }
  void setMaximum(T maximum) {
    if (!std::isfinite(maximum)) return;
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    setValue(value_);
  }

 private:
  T value_ = 0;
  T minimum_;
  T maximum_;
};

}  // namespace uikit
