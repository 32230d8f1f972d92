// Makes images that are not buttons pulse.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/flash/eFlashKind.h"

namespace vellmoor {

class Image;

class SpriteFlashEntry : public Component {
 public:
  void EntryFlash();
  void RemoveFlash();

  void Describe(Fields& fields) override;
  void OnFirstFrame() override { EntryFlash(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { RemoveFlash(); }

  bool IsEntryFlash = true;
  eFlashKind FlashKind = eFlashKind::Default;
  std::vector<Ref<Image>> EntryImageList;
  /// The images are registered only while the node is active.
  bool IsActiveEntry = false;
  bool IsEntryed = false;
};

}  // namespace vellmoor
