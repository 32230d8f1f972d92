/*
 * Runs the user interface in a real scene: layout, touch, scrolling, sliders, text input, markup
 * and drawing. Most tests build a canvas from a line of scene text, send touches or commands
 * through the driver, and then compare rectangles, component state or pixels. Clicks and pointer
 * events are gathered as names in one string, so a single comparison checks both what happened and
 * in which order. Expected positions rest on a screen of 1334 by 750 with y pointing up.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

class Interface : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  /// The nodes go on a canvas named "C".
  void LoadCanvas(const std::string& children) {
    // The EventSystem is part of each scene loaded here, since without a working one no touch
    // reaches a button.
    LoadSceneText("nodes: [{EventSystem: {}}, {name: C, Canvas: {}, children: [" + children + "]}]");
  }
  template <class T>
  T& At(const std::string& path) {
    // The component is dereferenced unchecked, so the path must lead to a node that has one.
    return *NodeAt("C/" + path).GetComponent<T>();
  }
  void CountClicks(const std::string& path) {
    // The path is captured by value because the listener outlives this call.
    At<Button>(path).onClick.Add([this, path] { clicks += path + ";"; });
  }
  // Gives the number of glyphs on each line rather than its text, which is enough to tell where
  // the breaks fell.
  std::vector<std::string> LinesOf(const std::string& text, float width) {
    std::vector<std::string> lines;
    for (const auto& line : TextLayout(text, {.fontSize = 20, .wrapWidth = width}).lines)
      lines.push_back(std::to_string(line.glyphs.size()));
    return lines;
  }

  const Vec2 middle{667, 375};
  std::string clicks;
};

TEST_F(Interface, PlacesRectanglesByAnchorsPivotsAndTemplates) {
  LoadSceneText(R"(
styles: {big: {fontSize: 40, bold: true}}
templates:
  Card:
    params: {words: ""}
    size: [200, 100]
    children: [{name: Inner, anchor: stretch, margin: [10, 20, 30, 40], Text: {style: big, text: $words}}]
nodes:
  - name: C
    Canvas: {}
    children:
      - {name: Corner, use: Card, with: {words: Hi}, anchor: top-right, position: [-4, -6],
         children: [{name: Inner, Text: {bold: false}}]}
      - {name: Mirrored, anchor: bottom-left, position: [100, 0], size: [40, 10], scale: [-1, 2]})");
  // The pivot follows the anchor, so the card's top right corner lies 4 left of and 6 below the
  // screen's: 1334 - 4 - 200 = 1130 and 750 - 6 - 100 = 644.
  EXPECT_EQ(NodeAt("C/Corner").WorldRect(), (Rect{1130, 644, 200, 100}));
  // The margin is read as left, right, top, bottom: the width is 200 - 10 - 20 = 170 and the
  // height 100 - 30 - 40 = 30.
  EXPECT_EQ(NodeAt("C/Corner/Inner").WorldRect(), (Rect{1140, 684, 170, 30}));
  // A negative scale flips the rectangle about its pivot at x = 100, so it reaches left to 60, yet
  // its width stays positive.
  EXPECT_EQ(NodeAt("C/Mirrored").WorldRect(), (Rect{60, 0, 40, 20}));
  const Text& text = At<Text>("Corner/Inner");
  // The node's own bold wins over the style's, while the font size still comes from the style.
  EXPECT_EQ(std::tuple(text.text, text.fontSize, text.bold), std::tuple("Hi", 40, false));
}

TEST_F(Interface, ScalesACanvasByWidthOrHeight) {
  LoadSceneText(R"(nodes:
  - {name: ByWidth, Canvas: {}, CanvasScaler: {referenceResolution: [667, 750], match: 0}}
  - {name: ByHeight, Canvas: {}, CanvasScaler: {referenceResolution: [667, 750], match: 1}})");
  // Matching the width gives a scale of 1334 / 667 = 2 and leaves 375 units of height; matching
  // the height gives 750 / 750 = 1.
  EXPECT_EQ(NodeAt("ByWidth").Size(), Vec2(667, 375));
  EXPECT_EQ(NodeAt("ByHeight").Size(), Vec2(1334, 750));
  EXPECT_EQ(NodeAt("ByWidth").WorldRect(), (Rect{0, 0, 1334, 750}));
}

TEST_F(Interface, ClicksOnlyWhatTheTouchReaches) {
  // Each cover comes after the button and so lies over its middle. Being invisible or not
  // interactable does not let a touch through; the last cover does, because its clip spans only 15
  // to 25 right of the middle and cuts its large child off there.
  const std::pair<const char*, const char*> covers[] = {
      {"{size: 50}", "B;"},
      {"{size: 50, Image: {color: '#00000000'}}", ""},
      {"{size: 50, Image: {takesTouches: false}}", "B;"},
      {"{size: 50, Image: {}, CanvasGroup: {blocksTouches: false}}", "B;"},
      {"{size: 50, Image: {}, CanvasGroup: {alpha: 0, interactable: false}}", ""},
      {"{size: 50, Image: {}, Canvas: {order: -1}}", "B;"},
      {"{size: 10, position: [20, 0], Clip: {}, children: [{size: 500, Image: {}}]}", "B;"},
  };
  for (const auto& [cover, expected] : covers) {
    LoadCanvas(std::string("{name: B, size: 100, Button: {}, children: [{size: 100, Image: {}}]}, ") + cover);
    CountClicks("B");
    driver.Tap(middle);
    // Emptying the string here keeps one case's click out of the next.
    EXPECT_EQ(std::exchange(clicks, ""), expected) << cover;
  }
}

TEST_F(Interface, NeedsPressAndReleaseOnAWorkingButton) {
  LoadCanvas("{name: G, CanvasGroup: {}, children: [{name: B, size: 100, Image: {}, Button: {}, EventTrigger: {}}]}");
  CountClicks("G/B");
  for (const auto& [phase, name] : {std::pair(PointerPhase::Enter, "enter;"), std::pair(PointerPhase::Exit, "exit;"),
                                    std::pair(PointerPhase::Down, "down;"), std::pair(PointerPhase::Up, "up;")})
    At<EventTrigger>("G/B").Add(phase, [this, name = name](PointerEvent&) { clicks += name; });

  // A press and a release that arrive together are spread over two frames.
  Input::FeedTouch({0, middle, TouchPhase::Began});
  Input::FeedTouch({0, middle, TouchPhase::Ended});
  driver.Wait();
  EXPECT_EQ(std::exchange(clicks, ""), "enter;down;");
  driver.Wait();
  EXPECT_EQ(std::exchange(clicks, ""), "up;G/B;exit;");

  // The button reaches only 50 from the middle, so the finger leaves it before the release and no
  // click follows.
  driver.Drag(middle, middle + 200.f, 3);
  EXPECT_EQ(std::exchange(clicks, ""), "enter;down;exit;up;");
  // The pointer events still arrive under a group that is not interactable; only the click is
  // withheld.
  At<CanvasGroup>("G").interactable = false;
  driver.Tap(middle);
  EXPECT_EQ(std::exchange(clicks, ""), "enter;down;up;exit;");
  EventSystem::Current()->SetEnabled(false);
  driver.Tap(middle);
  EXPECT_EQ(clicks, "");
}

TEST_F(Interface, LeavesNothingPressedWhenAListenerTurnsTheInputOff) {
  // Each round loads a fresh scene, because the listener has switched off the previous one's
  // EventSystem in the middle of a tap. The tint must return to white although the rest of the tap
  // is not handled as usual.
  for (const PointerPhase phase : {PointerPhase::Enter, PointerPhase::Down}) {
    LoadCanvas("{name: B, size: 100, Image: {}, Button: {}, EventTrigger: {}}");
    At<EventTrigger>("B").Add(phase, [](PointerEvent&) { EventSystem::Current()->SetEnabled(false); });
    driver.Tap(middle);
    EXPECT_EQ(At<Image>("B").stateTint, Color::White()) << static_cast<int>(phase);
  }
}

TEST_F(Interface, HandsADragOnAButtonToItsScrollViewWhichCoastsAndSpringsBack) {
  LoadCanvas(R"({name: V, size: 300, Image: {}, Clip: {}, ScrollView: {content: L, horizontal: false}, children: [
    {name: L, anchor: stretch-top, size: [0, 900], children: [{name: B, anchor: stretch, Image: {}, Button: {}}]}]})");
  CountClicks("V/L/B");
  // A reference, so that later reads see the content move.
  const Vec3& position = NodeAt("C/V/L").position;
  driver.Drag(middle, middle + Vec2(30, 120), 10);
  const float atRelease = position.y;
  EXPECT_GT(atRelease, 100);
  driver.Wait(20);
  EXPECT_GT(position.y, atRelease + 50);
  EXPECT_EQ(position.x, 0);
  EXPECT_EQ(clicks, "");

  // Zero is the lower end of the content, which has then moved up by 900 - 300 = 600.
  At<ScrollView>("V").SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(position.y, 600);
  // Pulls past the end, where the content may overshoot for a while before it settles at 600
  // again.
  driver.Drag(middle, middle + Vec2(0, 140), 10);
  EXPECT_GT(position.y, 620);
  driver.Wait(120);
  EXPECT_NEAR(position.y, 600, 0.01);
  driver.Drag(middle, middle + 4.f, 2);
  EXPECT_EQ(clicks, "V/L/B;") << "a shaky tap is still a click";
}

TEST_F(Interface, LaysOutAGridByRowsOrColumns) {
  // The inactive child takes no cell, so c is third. With two columns it starts the second row,
  // its centre at 5 + 20 = 25 and -(5 + 30 + 5 + 15) = -55; with two rows it starts the second
  // column, at 5 + 40 + 10 + 20 = 75 and -(5 + 15) = -20.
  const std::pair<const char*, Vec2> cases[] = {{"Columns", {25, -55}}, {"Rows", {75, -20}}};
  for (const auto& [constraint, third] : cases) {
    LoadCanvas(std::string("{name: G, size: 300, GridLayout: {cellSize: [40, 30], spacing: [10, 5], padding: 5, count: "
                           "2, constraint: ") +
               constraint + "}, children: [{name: a}, {active: false}, {name: b}, {name: c}]}");
    EXPECT_EQ(NodeAt("C/G/c").AnchoredPosition(), third) << constraint;
  }
}

TEST_F(Interface, SetsASliderByTouchAndTellsOnlyOfChanges) {
  LoadCanvas("{name: S, size: [200, 40], Image: {}, Slider: {maxValue: 10, wholeNumbers: true}}");
  std::vector<float> told;
  At<Slider>("S").onValueChanged.Add([&told](float value) { told.push_back(value); });
  // The touch lies at 143 of 200, which is 7.15 and rounds to 7. The drag starts on the same value
  // and tells nothing until it is clamped to 10.
  driver.Tap(middle + Vec2(43, 0));
  driver.Drag(middle + Vec2(43, 0), middle + Vec2(500, 0), 1);
  EXPECT_THAT(told, testing::ElementsAre(7, 10));
}

TEST_F(Interface, EditsTextByCharacters) {
  LoadCanvas(
      "{name: F, size: 200, Image: {}, TextInput: {label: T, characterLimit: 3}, children: [{name: T, Text: {}}]}");
  std::string ended;
  At<TextInput>("F").onEndEdit.Add([&ended](const std::string& text) { ended = text; });
  driver.Tap(middle);
  // The limit counts characters, not bytes: the fourth is dropped and erasing one leaves two.
  driver.Run("type \"あいうえ\"\nerase 1");
  Input::FeedComposition("か");
  driver.Wait();
  EXPECT_EQ(At<Text>("F/T").text, "あいか");
  // A tap outside ends the editing, and the unfinished composition is shown in the label but not
  // handed on.
  driver.Tap({5, 5});
  EXPECT_EQ(ended, "あい");
  EXPECT_FALSE(Input::IsEditingText());
}

TEST_F(Interface, ReadsNestedMarkupAndLeavesOtherBracketsAlone) {
  const auto text = ParseMarkup("a<color=#ff0000><b>b<size=9><color=blue>c</color></size></b>d<i>e", {.size = 20});
  ASSERT_EQ(text.size(), 5u);
  EXPECT_FALSE(text[0].style.color);
  // Inner tags override outer ones and closing them restores the outer value, so c is blue and e
  // is red again. Tags left open hold to the end of the text.
  EXPECT_EQ(std::tuple(text[2].style.color, text[2].style.size, text[2].style.bold),
            std::tuple(Color::Rgb(0xFF), 9, true));
  EXPECT_EQ(std::tuple(text[4].style.color, text[4].style.size, text[4].style.italic),
            std::tuple(Color::Rgb(0xFF0000), 20, true));
  // A known closing tag is removed even without its opening one, but a tag with a bad value or an
  // unknown name stays as text.
  EXPECT_EQ(StripMarkup("1<2 <size=x></b><u>"), "1<2 <size=x><u>");
}

TEST_F(Interface, BreaksLinesBetweenWordsAndNeverBeforeJapanesePunctuation) {
  EXPECT_THAT(LinesOf("moor lantern", 90), testing::ElementsAre("4", "7"));
  // Six characters would fit, but the full stop would then begin the next line, so the character
  // before it moves down with it.
  EXPECT_THAT(LinesOf("灯りが消えた。霧だ", 120), testing::ElementsAre("5", "4"));
  // A line takes at least one glyph however narrow it is, and an empty line is kept with none.
  EXPECT_THAT(LinesOf("あい\n\nう", 1), testing::ElementsAre("1", "1", "0", "1"));
}

TEST_F(Interface, DrawsFillsClipsGroupsAndTheDoublingTint) {
  Bitmap grey(1, 1);
  grey.pixels = {100, 100, 100, 255};
  LoadCanvas(R"({size: 100, position: [-200, 0], Image: {color: red, fillAmount: 0.5}},
    {size: 20, Clip: {}, CanvasGroup: {alpha: 0.5}, children: [{size: 100, Image: {}}]},
    {name: Bright, size: 20, position: [200, 0], Image: {tint: Double, color: [1, 0.5, 0.25]}})");
  At<Image>("Bright").sprite = Sprite::From(std::make_shared<Texture>(grey, Filter::Nearest));
  const Bitmap shot = driver.Screenshot();
  // The red image spans 417 to 517 and is half filled, so it ends before 467. The clip ends before
  // 677 and its white is halved by the group. The doubled tint gives 100 * 2 * (1, 0.5, 0.25).
  const std::pair<int, std::array<int, 3>> pixels[] = {
      {466, {255, 0, 0}}, {467, {0, 0, 0}}, {676, {128, 128, 128}}, {677, {0, 0, 0}}, {867, {200, 100, 50}}};
  for (const auto& [x, color] : pixels)
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(shot.At(x, 375)[channel], color[channel], 2) << x;
}

}  // namespace
}  // namespace vellmoor
