// Loads scene files. A file looks like this; those under Scenes/templates/ hold only `styles` and `templates`, which
// every file shares.
//
//   styles:
//     body: {fontSize: 28, color: "#fbf0d2"}
//     heading: {style: body, fontSize: 36}
//   templates:
//     Label:
//       params: {text: ""}             # defaults; a value "$text" anywhere below is replaced
//       size: [300, 40]
//       Text: {style: body, text: $text}
//   nodes:
//     - name: Title
//       use: Label                     # starts as that template; what follows overrides it field by field
//       with: {text: Hello}
//       active: false
//       tag: Something
//       anchor: top-left               # center (default), top, left, bottom-right, ...; these set the pivot too.
//                                      # stretch, stretch-x, stretch-y, stretch-top, stretch-bottom, stretch-left,
//                                      # stretch-right; or [x, y], or [minX, minY, maxX, maxY]
//       pivot: [0, 1]
//       position: [20, -20]            # or [x, y, z]; y points up
//       size: [300, 40]                # on a stretched axis, added to the parent's size
//       margin: [8, 8, 4, 4]           # left, right, top, bottom (or one number), on stretched axes
//       scale: [-1, 1]                 # or one number
//       rotation: 90
//       Text: {color: "#ff0000"}       # any other key is a component, with its fields and `enabled`;
//       Button: {}                     # `none` in place of the fields drops the template's component
//       children:                      # one named like a child of the template overrides it, others are appended
//         - {name: Icon, Image: {sprite: ui/star}}
#pragma once

#include <memory>
#include <string>

namespace vellmoor {

/// A load under way. The new scene replaces the old at the start of a frame, once it is allowed to.
class SceneLoad {
 public:
  /// 0 when asked for, 0.9 from the next frame until the activation, then 1.
  float Progress() const { return progress; }
  bool IsDone() const { return progress >= 1; }
  /// The file is missing or broken; the error is logged, and the load never moves.
  bool HasFailed() const { return failed; }

  bool allowActivation = true;

 private:
  friend class Scenes;
  std::string name;
  float progress = 0;
  bool failed = false;
};

class Scenes {
 public:
  /// `name` is a resource name such as "Scenes/TitleScene".
  static std::shared_ptr<SceneLoad> Load(std::string name);
  /// Replaces the scene at once; not for use inside a frame. Throws `DataError`.
  static void LoadNow(const std::string& name);
  /// Adds the file's nodes to the current scene. Throws `DataError`.
  static void Add(const std::string& name);
  /// Without the folder: "TitleScene".
  static const std::string& CurrentName();

  // For the engine's frame.
  static void AdvanceLoads();
  static void Reset();
};

}  // namespace vellmoor
