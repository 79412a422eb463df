/*
 * Marks the drawing dirty only when a setting really changes; alpha is compared after clamping to
 * 0..1.
 */
#include "engine/ui/group.h"

namespace ui {

void Group::SetAlpha(float alpha) {
    if (std::exchange(alpha_, Clamp01(alpha)) != Clamp01(alpha)) element.MarkDrawingDirty();
}

void Group::SetBlocksPointer(bool blocks) {
    if (std::exchange(blocksPointer_, blocks) != blocks) element.MarkDrawingDirty();
}

}  // namespace ui
