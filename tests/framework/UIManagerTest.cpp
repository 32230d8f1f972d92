/*
 * Runs UIManager against a scene of three canvases and checks registration by kind, button
 * presses, shakes, the message window and the caption. Each test loads the scene afresh, taps or
 * calls the manager, lets the driver run frames where work spans them, and reads the nodes back.
 * Reading a press uses it up, so the order of the expectations matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/UIManager.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using enum eUIKind;
using enum eButtonUniquType;

class Panels : public EngineTest {
 protected:
  void SetUp() override {
    // Dud is a Select button without a selectNumber; the gaps between the buttons keep a tap off
    // its neighbours.
    LoadSceneText(R"(
nodes:
  - {name: Managers, EventSystem: {}, UIManager: {MainEventSystem: .}, LocaleManager: {}}
  - name: Field
    Canvas: {}
    CanvasGroup: {}
    UIController: {uiKind: Canvas_Field}
    children:
      - name: panel
        children:
          - {name: Yes, position: [-300, 0], size: [90, 90], Image: {}, Button: {}, ButtonController: {actionType: Yes, isPlaySe: false}}
          - {name: No, position: [-200, 0], size: [90, 90], Image: {}, Button: {}, ButtonController: {actionType: No, isPlaySe: false}}
          - {name: Row, position: [-100, 0], size: [90, 90], Image: {}, Button: {}, ButtonController: {actionType: List, selectNumber: 4, isPlaySe: false}}
          - {name: Dud, size: [90, 90], Image: {}, Button: {}, ButtonController: {actionType: Select, isPlaySe: false}}
          - {name: Back, position: [100, 0], size: [90, 90], Image: {}, Button: {}, ButtonController: {actionType: Unique, uniqueType: Back, isPlaySe: false}}
  - name: Message
    Canvas: {}
    UIController: {uiKind: Canvas_SystemMessage}
    children: [{name: Window, Image: {}, children: [{name: Text, Text: {}}]}]
  - name: Caption
    Canvas: {}
    UIController: {uiKind: Canvas_Telop}
    children: [{name: Window, Image: {}, children: [{name: Text, Text: {}}]}]
)");
    ui = UIManager::Instance();
  }

  UIManager* ui = nullptr;
};

TEST_F(Panels, RegisterAndLeaveByKind) {
  EXPECT_TRUE(ui->IsUIActive(Canvas_Field));
  EXPECT_FALSE(ui->IsUIActive(Canvas_Telop));
  EXPECT_EQ(ui->GetUIChildNode(Canvas_Field, "Row"), &NodeAt("Field/panel/Row"));
  EXPECT_EQ(ui->GetUIChild<Image>(Canvas_Shop, "Row"), nullptr);

  ui->OnTelop();
  // A second controller takes over the kind: Canvas_Telop then reads inactive, and once the second
  // is destroyed the kind is not found, even with Caption still in the scene.
  Node* second = Node::Create("Second");
  second->AddComponent<UIController>()->uiKind = Canvas_Telop;
  driver.Wait();
  EXPECT_FALSE(ui->IsUIActive(Canvas_Telop));
  second->Destroy();
  driver.Wait();
  EXPECT_EQ(ui->FindUIList(Canvas_Telop), -1);
}

TEST_F(Panels, EachKindOfPressWaitsForItsOwnReader) {
  for (const char* button : {"Yes", "No", "Row", "Dud", "Back"}) driver.TapNode(button);
  EXPECT_EQ(ui->IsButtonEventYesNo(), false);
  EXPECT_EQ(ui->IsButtonEventYesNo(), std::nullopt);
  // Dud was tapped after Row, yet 4 survives: a Select press without a number does not overwrite
  // it.
  EXPECT_EQ(ui->GetButtonEventSelect(), 4);
  EXPECT_EQ(ui->GetButtonEventSelect(), -1);
  EXPECT_EQ(ui->ButtonSelectListObject.Get(), &NodeAt("Field/panel/Row"));
  // Asking for the wrong type leaves the press in place; only the matching question consumes it.
  EXPECT_FALSE(ui->IsButtonEventUnique(Battle_Auto, false, true));
  EXPECT_TRUE(ui->IsButtonEventUnique(Back, false, true));
  EXPECT_EQ(ui->GetButtonEventUnique(), None);
}

TEST_F(Panels, SwitchingInputOffDropsPresses) {
  driver.TapNode("Yes");
  ui->EventSystemDisable();
  driver.Tap(NodeAt("Field/panel/Yes").WorldRect().Center());
  EXPECT_EQ(ui->IsButtonEventYesNo(), std::nullopt);
}

TEST_F(Panels, OverlappingShakesEndWhereThePictureBelongs) {
  ui->SetUIShake<Image>(Canvas_Field, 3, 0.2f);
  driver.Wait();
  EXPECT_NE(NodeAt("Field/panel/Yes").AnchoredPosition(), Vec2(-300, 0));
  // Starts while the first shake still holds the picture off its place. At 60 frames a second the
  // two last 12 and 24 frames, so 40 outlast both, and a displaced position must not be taken for
  // home.
  ui->SetUIShake<Image>(Canvas_Field, 3, 0.4f);
  driver.Wait(40);
  EXPECT_EQ(NodeAt("Field/panel/Yes").AnchoredPosition(), Vec2(-300, 0));
}

TEST_F(Panels, TheSystemMessageWrapsItsTextEvenWhileHidden) {
  ui->SetSystemMessage("one%rand another", false, nullptr, 30);
  const Text& text = *NodeAt("Message/Window/Text").GetComponent<Text>();
  EXPECT_EQ(text.text, "one\nand another");
  // The margin of 30 counts on both sides, hence 60; the width comes from the longer second line.
  EXPECT_EQ(NodeAt("Message/Window").Size(), Vec2(text.WidthOf("and another"), text.PreferredHeight()) + 60.0f);
  EXPECT_FALSE(ui->IsUIActive(Canvas_SystemMessage));
}

TEST_F(Panels, ACaptionIsPlacedInPercentAndEndsAtItsLanguagesCameraMark) {
  // English drops the colour tag along with the mark that follows it; Japanese keeps the whole
  // string.
  const std::string marked = "first<color=#FFA500>【Camera】second";
  for (auto [language, shown] : {std::pair(eLocaleLanguage::JP, marked), {eLocaleLanguage::EN, "first"}}) {
    LocaleManager::Instance()->m_now_language = language;
    // From 10 to 60 percent of 1334 gives x 133.4 and width 667; from 20 to 40 percent of 750
    // gives y 150 and height 150. The last 50 is the opacity in percent.
    ui->SetTelop(marked, true, 10, 20, 60, 40, 50, Color::Black());
    EXPECT_EQ(NodeAt("Caption/Window/Text").GetComponent<Text>()->text, shown);
  }
  const Node& band = NodeAt("Caption/Window");
  EXPECT_LT(Length(band.Size() - Vec2(667, 150)), 0.01f);
  EXPECT_LT(Length(band.AnchoredPosition() - Vec2(133.4f, 150)), 0.01f);
  EXPECT_EQ(band.GetComponent<Image>()->color, Color::Black().WithAlpha(0.5f));
}

}  // namespace
}  // namespace vellmoor
