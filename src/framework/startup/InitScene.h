// The start-up: one job on the loading overlay that makes the managers, reads data and saves, and opens the title.
#pragma once

#include "framework/scene/BaseScene.h"

namespace vellmoor {

struct ISH {
  static constexpr int TURN_START = 0;
  static constexpr int TURN_LOAD_NOW = 1;
};

/// Data that cannot be loaded ends the program with an error that names it, before any progress is read or written.
class InitScene : public BaseScene {
 public:
  static constexpr int EX_INT_LEN = 1;
  static constexpr int EX_FLOAT_LEN = 0;
  static constexpr int EX_STR_LEN = 0;
  static constexpr int EX_IS_LEN = 0;
  static constexpr int I_TURN_STATE = 0;

  InitScene() : BaseScene(eSceneKind::Init) {}

  /// Wipes the solved panel puzzles of a save in which the last one is marked solved without its story flag.
  static void PanelBugProc();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  int startMapID = -1;  ///< Where a new game begins.

 private:
  void LoadData();
  void ChangeTurn(int turn) { exData[I_TURN_STATE] = turn; }
  /// Loading the title destroys this scene, so the job keeps its own copy of the map id.
  static Steps<float> ChangeTitleSceneAsync(Ref<InitScene> scene, int startMapID);
  static Steps<float> LoadDontDestoryObject();
  Steps<float> LoadDataList();
  static Steps<float> LoadImage();
  static Steps<float> LoadSaves();
  static Steps<float> OpenTitle();
};

}  // namespace vellmoor
