// A group is a view that owns children: they are drawn bottom to top in the
// order of the list (the last is topmost), and the same order, which is the
// order of insertion unless a window was brought to the front, is the Tab
// order. One child is current (it has the focus when the group has it).
//
// Routing: a mouse event goes to the topmost visible child under its cell;
// a drag and the release go where their press went; a click that a child
// turned into a command then travels on as a command. A key or command goes
// in three phases: to the children with Option::PreProcess, to the current
// child, then to the children with Option::PostProcess, until one handles
// it. A broadcast goes to every child.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tui/view.h"

namespace tui {

enum class Phase { Focused, PreProcess, PostProcess };

class Group : public View {
 public:
  explicit Group(Rect bounds);
  ~Group() override;

  // Inserts a child on top of the others; a selectable child becomes
  // current. Returns the child for links between controls.
  template <class T>
  T* Insert(std::unique_ptr<T> child) {
    T* raw = child.get();
    InsertView(std::move(child));
    return raw;
  }
  void InsertView(std::unique_ptr<View> child);
  // Takes a child out (the next selectable child becomes current if it was).
  std::unique_ptr<View> Remove(View* child);

  const std::vector<std::unique_ptr<View>>& Children() const { return children_; }
  View* Current() const { return current_; }
  void SetCurrent(View* child);
  // Moves the focus to the next (or previous) selectable child, wrapping.
  void SelectNext(bool forward);
  void BringToFront(View* child);
  void SendToBack(View* child);
  // Topmost visible child under a screen cell.
  View* ChildAt(Point screen) const;
  // The phase of the focused event being routed, for children that act
  // differently before and after the focused view.
  Phase CurrentPhase() const { return phase_; }
  // The deepest current view below this group (itself if it has none).
  const View* FocusedLeaf() const;

  // Which children lie wholly outside `clip` (in this group's coordinates)
  // or under later siblings that paint their whole rectangle: they are not
  // drawn, and nothing they change can be seen. Non-zero for those, one
  // for each child.
  const std::vector<char>& HiddenChildren(Rect clip);

  void SetBounds(Rect bounds) override;
  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;
  std::optional<Point> CursorPosition() const override;

 protected:
  // Draws the children in Z-order; derived groups draw their own parts first.
  void DrawChildren(Canvas& canvas);
  // True when children that paint their whole rectangle leave nothing of the
  // canvas to be seen: what the group would draw under them is not needed.
  bool ChildrenCover(const Canvas& canvas);
  // Passes a change of the focus on to the current child (the application,
  // the root, calls it once to take the focus).
  void SetFocusedState(bool focused) override;

 private:
  void RouteMouse(Event& event);
  void RouteFocused(Event& event);
  // Where `child` may paint, in this group's coordinates: its rectangle,
  // within the group's frame when it is framed.
  Rect PaintedArea(const View& child) const;

  std::vector<std::unique_ptr<View>> children_;
  // DrawChildren's work lists, kept so that a frame allocates nothing.
  std::vector<Rect> covers_;
  std::vector<char> hidden_;
  View* current_ = nullptr;
  Phase phase_ = Phase::Focused;
  // Where the last press went (nullptr: to the group itself), until release.
  std::optional<View*> mouseTarget_;
};

}  // namespace tui
