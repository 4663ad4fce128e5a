#pragma once
// Runs automatic layout (groups, fitters, layout elements) and answers the sizes elements report.
// Changes mark a layout root dirty; UiService rebuilds dirty roots once a frame after LateUpdate,
// and ForceRebuildLayoutImmediate rebuilds at once (a bubble whose text was just set gets its
// final size in the same frame).
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;
class GameObject;

class LayoutRebuilder {
 public:
  // Rebuilds the layout at `rect` and every independent layout below it.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Queues the layout that `rect` belongs to (the topmost chain of layout groups above it).
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Queues a tree just built (a template instance) with everything below it, in place of the
  // marks its nodes held back while it was built.
  static void MarkBuiltTree(RectTransform* rect);

  // Sizes reported by the layout elements of one node.
  static float GetMinSize(const RectTransform& rect, Axis axis);
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);

  // A node whose layout group (active and enabled) positions its children.
  static bool HasLayoutGroup(const RectTransform* rect);
  static bool HasController(const RectTransform* rect);
  // Layout-group children: active, not ignoring layout, in sibling order.
  static std::vector<RectTransform*> LayoutChildren(const RectTransform& rect);

  // The rebuild of one root (both axes); UiService calls it for queued roots.
  static void Rebuild(RectTransform* root);
};

}  // namespace engine
