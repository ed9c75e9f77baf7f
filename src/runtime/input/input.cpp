/*
 * Keeps one process-wide snapshot; SetInput overwrites it in place, so references from Input stay
 * valid.
 */
#include "runtime/input/input.h"

namespace rt {
namespace {
InputSnapshot& Current() {
  static InputSnapshot s;
  return s;
}
}  // namespace

const InputSnapshot& Input() { return Current(); }
void SetInput(const InputSnapshot& snapshot) { Current() = snapshot; }

}  // namespace rt
