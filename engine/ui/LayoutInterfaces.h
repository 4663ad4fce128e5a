#pragma once
// The roles a component can play in automatic layout. Layout runs in two passes per axis:
// first every element reports its sizes, children before parents (CalculateLayoutInput*);
// then every controller sets sizes and positions, parents before children (SetLayout*).
// Widths come first, because a text's preferred height depends on the width it was given.

namespace engine {

// Reports min, preferred and flexible sizes; a negative value means "no opinion".
// Among the elements of one object the highest priority with an opinion wins, ties take the largest.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Sets sizes or positions of rect transforms.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller of its children (layout groups).
class ILayoutGroup : public ILayoutController {};
// A controller of its own rect (content size fitter); runs before the groups on the same node.
class ILayoutSelfController : public ILayoutController {};

// An element that asks its parent's layout group to leave it alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
