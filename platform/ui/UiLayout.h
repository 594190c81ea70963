#pragma once
// The layout pass of a scene's UI, run before pointer events are dispatched and before the
// UI is drawn: canvases fit the screen, rectangles place their nodes, content size fitters
// size their rectangles and layout groups place their children.

namespace bw {

class Scene;
class SceneObject;

class UiLayout {
  public:
    static void Refresh(Scene& scene);
    // The same for one subtree (a scroll view's content before it measures it).
    static void RefreshTree(SceneObject& root);
};

}  // namespace bw
