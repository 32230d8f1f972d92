// The chapter review on the menu's top page.
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MenuScene.h"

namespace vellmoor {

using namespace menus;

namespace {

// Fills the top page's chapter space with one chapter's number, goal, progress gauge and story
// entries. Opening the space looks up the list node and the chapter the story has reached, both of
// which later steps read, so it must come before any key is handled. A page turn goes back through
// the same filling method, which rebuilds the entry list from nothing.
constexpr int kPercent = 100;
constexpr float kDigitScale = 2;

const Node& Page() { return Panel(eUIKind::Canvas_Menu_Top); }

void ShowDigit(Image& image, const SpritePtr& digit, bool isVisible) {
  image.sprite = digit;
  image.color.a = isVisible ? 1 : 0;
  image.GetNode().SetSize(digit->Size() * kDigitScale);
}

/// -1 when the chapter has no entry of that number.
int FindEntryRow(int chapter, int number) {
  const auto& rows = Data().chSData;
  const auto found = std::ranges::find_if(
      rows, [&](const auto& row) { return row[DLDH::CH_S_B_ID] == chapter && row[DLDH::CH_S_ID] == number; });
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

void MenuScene::UIChapterSpaceStting() {
  SetLabel(Page(), "BackWindow/TitleFrame/GameTitle", Localized(LocaleTextNames::UTIL_GAME_TITLE_ID));
  chapterList = &Part(Page(), "ChapterSpace/ScrollSpace/ScrollView/Viewport/Content");
  exData[I_NOW_PROGRESS_CH] = Data().GetNowChapter();
  UIChapterDataSetting(exData[I_NOW_PROGRESS_CH]);
}

void MenuScene::UIChapterDataSetting(int chapter) {
  const int count = static_cast<int>(Data().chBData.size());
  if (count == 0) return;
  // Wraps at both ends, so callers may pass one step too far: of 12 chapters, 12 shows chapter 0
  // and -1 shows chapter 11.
  if (chapter >= count) chapter = 0;
  if (chapter < 0) chapter = count - 1;
  exData[I_NOW_CH] = chapter;

  const Node& texts = Part(Page(), "ChapterSpace/TextSpace");
  SetLabel(texts, "NowChapter/Count", fmt::format("{} / {}", chapter + 1, count));
  // A chapter beyond the story's progress gets a fixed text in place of its goal.
  SetLabel(texts, "ChapterGoal",
           exData[I_NOW_PROGRESS_CH] < chapter ? Localized(LocaleTextNames::MENU_CHAPTER_HUMEI_ID)
                                               : Data().chBStr[chapter][DLDH::CH_B_STR_TEXT]);
  const int progress = Data().GetChapterProgress(chapter);
  SetLabel(texts, "GaugeBack/GaugeValue", std::to_string(progress) + "%");
  SetGauge(Part(texts, "GaugeBack/GaugeFront"), progress, kPercent);
  ListChapterEntries(chapter);
}

/// Newest first, from the highest entry that the story has revealed.
void MenuScene::ListChapterEntries(int chapter) {
  DestroyChildren(*chapterList);
  // Stays -1 when nothing is revealed, which leaves the list empty with height 0.
  int newest = -1;
  for (const auto& row : Data().chSData) {
    if (row[DLDH::CH_S_B_ID] == chapter && IsCheckFlagNumber(row[DLDH::CH_S_RE_FLG])) {
      newest = std::max(newest, row[DLDH::CH_S_ID]);
    }
  }
  float height = 0;
  for (int number = newest; number >= 0; --number) {
    // Entry numbers may have gaps; a missing one takes up no space.
    const int row = FindEntryRow(chapter, number);
    if (row >= 0) height += AddChapterEntry(row, height) + ChapterMarginH;
  }
  chapterList->sizeDelta.y = height;
  chapterList->position.y = 0;
}

/// Returns the entry's height.
float MenuScene::AddChapterEntry(int row, float top) {
  const auto& record = Data().chSData[row];
  Node& entry = *ChapterEntryTemplate.Instantiate(chapterList);
  const int number = record[DLDH::CH_S_ID];
  // Number 37 gives the digits 7 and 3; number 5 has a tens digit of 0, which is made transparent.
  const int tens = number / 10 % 10;
  ShowDigit(Part<Image>(entry, "Number_0"), StoryNumberSprite[number % 10], true);
  ShowDigit(Part<Image>(entry, "Number_1"), StoryNumberSprite[tens], tens != 0);

  Text& label = Part<Text>(entry, "Text");
  // An entry below the newest can itself be unrevealed; it keeps the template's own text but still
  // has its place in the list.
  if (IsCheckFlagNumber(record[DLDH::CH_S_RE_FLG])) {
    label.text = Util::StringReplace(Data().chSStr[row][DLDH::CH_S_STR_TEXT], "%r", "\n");
    if (!IsCheckFlagNumber(record[DLDH::CH_S_CMP_FLG])) label.color = ChapterNowColor;
  }
  // Measured after the text is set, as line breaks change the height.
  const float height = label.PreferredHeight();
  // Down is negative: after an entry 40 high and a margin of 10, the next one sits 50 below the
  // template's place.
  entry.position.y -= top;
  entry.sizeDelta.y = label.GetNode().sizeDelta.y = height;
  return height;
}

/// True when a key has turned the page.
bool MenuScene::ReadChapterKeys() {
  // R wins when both keys are down.
  const int step = Keys().GetInputKey(eHardKeyKind::R) ? 1 : Keys().GetInputKey(eHardKeyKind::L) ? -1 : 0;
  if (step == 0) {
    ScrollWithStick(*chapterList);
    return false;
  }
  UIChapterDataSetting(exData[I_NOW_CH] + step);
  return true;
}

}  // namespace vellmoor
