/*
 * Presses the debug overlay's buttons over a small scene and checks which page is then on show.
 * The scene has four empty pages under Root and a controller that switches them. A press goes
 * through UIManager, the driver waits, and the names of the active pages are joined: an empty
 * string means that none is on show, and two at once would give a name that no test expects.
 */
#include "debug/DebugController.h"
#include "framework/controls/ControlsTest.h"

namespace vellmoor {

namespace {

using enum eButtonUniquType;

class DebugPages : public ControlsTest {
 protected:
  void LoadOverlay(const std::string& isDebug) {
    Load(R"(
  - {name: Root, children: [{name: "Off"}, {name: "On"}, {name: Field}, {name: Map}]}
  - {name: Debug, DebugController: {DebugObject: /Root, IsDebug: )" + isDebug + "}}");
  }
  /// The pages on show after a press.
  std::string Press(eButtonUniquType button) {
    UIManager::Instance()->ButtonActionUnique(button, 0);
    driver.Wait();
    std::string shown;
    for (const Node* page : NodeAt("Root").Children()) shown += page->IsActiveInHierarchy() ? page->name : "";
    return shown;
  }
};

TEST_F(DebugPages, AreOutOfReachInNormalPlay) {
  LoadOverlay("false");
  EXPECT_EQ(Press(Debug_On), "");
  EXPECT_FALSE(DebugController::Instance()->IsDebugProc);
}

TEST_F(DebugPages, BackClimbsToTheTopPageAndClosingHidesAnyPage) {
  LoadOverlay("true");
  DebugController& debug = *DebugController::Instance();
  EXPECT_EQ(Press(Back), "Off");
  EXPECT_EQ(Press(Debug_On), "On");
  EXPECT_EQ(Press(Back), "On");
  // Opens Map by way of Field, so Back leads to Field and then to On, where a further Back changes
  // nothing.
  debug.ChangeWindow("Field", "On", "On");
  debug.ChangeWindow("Map", "Field", "On");
  for (const char* page : {"Field", "On", "On"}) EXPECT_EQ(Press(Back), page);
  EXPECT_TRUE(debug.IsDebugProc);
  // Leaves the top page again, so that closing is tried from a page further down.
  debug.ChangeWindow("Field", "On", "On");
  EXPECT_EQ(Press(Debug_Off), "Off");
  EXPECT_FALSE(debug.IsDebugProc);
}

}  // namespace

}  // namespace vellmoor
