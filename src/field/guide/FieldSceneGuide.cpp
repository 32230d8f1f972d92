// The trail of arrows from the leader to the current goal.
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMap.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "framework/audio/SeList.h"
#include "framework/locale/LocaleTextNames.h"

namespace vellmoor {

using namespace field_support;

namespace {

/// Degrees that turn the arrow, drawn pointing down, from one chip toward its neighbour.
float ArrowAngle(AStar::sPoint from, AStar::sPoint to) {
  // The chips are neighbours, so one coordinate is equal. Rows grow downward: from (3, 5) to (3,
  // 4) is up, hence 180.
  if (from.x == to.x) return to.y < from.y ? 180 : 0;
  return to.x < from.x ? -90 : 90;
}

void ShowRefusal(int textId) {
  ShowNotice(LocaleTextNames::GetLocaleText(textId), FSH::GUIDE_MES_FONT_SIZE);
  SeList::Play(&SeList::canselSe);
}

}  // namespace

void FieldScene::CreateMapWalkData() {
  // Filled row by row, because AStar finds a chip at y * width + x.
  IsMapWalk.clear();
  for (int row = 0; row < mapData->Height(); ++row) {
    for (int column = 0; column < mapData->Width(); ++column) IsMapWalk.push_back(IsPassable({column, row}));
  }
  // A trail found on the old walk data may cross chips that are now blocked.
  DeleteGuide();
}

bool FieldScene::IsCheckUseGuide() const {
  // The row is checked before it is used as an index. GuideGoal has no such check, so call it only
  // after this returned true.
  const int row = exData[I_CHAPTER_S_ID];
  return MasterTables::HasRow(Data().chSData, row) && Data().chSData[row][DLDH::CH_S_MAP_ID] == Data().UserMapID();
}

Chip FieldScene::GuideGoal() const {
  const auto& chapter = Data().chSData[exData[I_CHAPTER_S_ID]];
  return {chapter[DLDH::CH_S_X], chapter[DLDH::CH_S_Y]};
}

void FieldScene::ToggleGuide() {
  Characters().SetCharacterMoveStopParty();
  // Set before the attempt, because each refusal on the way clears it again.
  isEx[IS_GUIDE] = !isEx[IS_GUIDE];
  if (isEx[IS_GUIDE]) {
    RunCreateGuide(true);
  } else {
    DeleteGuide();
  }
}

void FieldScene::RunCreateGuide(bool isSysMes) {
  if (isEx[IS_GUIDE_CREATE] || isEx[IS_ASTAR_RUN]) return;
  if (IsCheckUseGuide()) {
    CreateGuide();
  } else {
    ShowGuideNotUse(isSysMes);
  }
}

void FieldScene::CreateGuide() {
  const Chip leader = PlayerChip();
  const Chip goal = GuideGoal();
  isEx[IS_ASTAR_RUN] = true;
  // The route runs from the goal at index 0 to the leader at the end.
  GuidePosList = AStar::Create(IsMapWalk, {leader.x, leader.y}, {goal.x, goal.y}, mapData->Width(), mapData->Height());
  isEx[IS_ASTAR_RUN] = false;
  if (GuidePosList.empty()) {
    ShowGuideNotCreate();
    return;
  }
  GuidePosList.pop_back();  // The leader's own chip.
  // Just the goal is left, so the leader stands next to it and needs no arrows.
  if (GuidePosList.size() == 1) {
    isEx[IS_GUIDE] = false;
    DeleteGuide();
    return;
  }

  // The goal gets no arrow. Its null entry keeps both lists in step, so that index k means the
  // same chip in each. A route of four chips, leader included, gives arrows at 1 and 2, each
  // pointing to the chip one index lower.
  GuideList = {nullptr};
  for (std::size_t k = 1; k < GuidePosList.size(); ++k) {
    Node* arrow = guideTemplate.Instantiate(guideParent, ChipCenter({GuidePosList[k].x, GuidePosList[k].y}));
    arrow->rotation = ArrowAngle(GuidePosList[k], GuidePosList[k - 1]);
    GuideList.push_back(arrow->GetComponent<SpriteRenderer>());
  }
  isEx[IS_GUIDE_CREATE] = true;
  exData[I_PREV_GUIDE_X] = leader.x;
  exData[I_PREV_GUIDE_Y] = leader.y;
  exDataf[F_GUIDE_EFF_TIME] = Time::Game() + GuideEffectTime;
  ProcGuideEffect();
}

void FieldScene::ProcGuide() {
  if (!isEx[IS_GUIDE_CREATE]) return;
  ProcGuidePosition();
  ProcGuideEffect();
}

/// Stepping onto the trail eats it up to that chip.
void FieldScene::ProcGuidePosition() {
  const Chip leader = PlayerChip();
  if (leader == Chip{exData[I_PREV_GUIDE_X], exData[I_PREV_GUIDE_Y]}) return;
  exData[I_PREV_GUIDE_X] = leader.x;
  exData[I_PREV_GUIDE_Y] = leader.y;

  const auto reached = std::ranges::find(GuidePosList, AStar::sPoint{leader.x, leader.y});
  // Off the trail, the arrows stay as they are. Index 0 is excluded because its entry in GuideList
  // is null and the loop below would dereference it.
  if (reached == GuidePosList.end() || reached == GuidePosList.begin()) return;
  // With five chips left and the leader on index 3, arrows 3 and 4 go and indices 0 to 2 remain.
  const std::size_t left = reached - GuidePosList.begin();
  for (std::size_t k = left; k < GuideList.size(); ++k) GuideList[k]->GetNode().Destroy();
  GuideList.resize(left);
  GuidePosList.resize(left);
  if (left == 1) {
    isEx[IS_GUIDE] = false;
    DeleteGuide();
  }
}

void FieldScene::ProcGuideEffect() {
  float& pulseEnd = exDataf[F_GUIDE_EFF_TIME];
  // Adding the length to the old end, instead of starting from the present time, keeps the pulses
  // evenly spaced.
  if (Time::Game() >= pulseEnd) pulseEnd += GuideEffectTime;
  const float light = GuideEffectCurve.Evaluate(1 - Progress(pulseEnd - Time::Game(), GuideEffectTime));
  for (SpriteRenderer* arrow : GuideList) {
    if (arrow) arrow->color = {light, light, light, 1};
  }
}

void FieldScene::ShowGuideNotUse(bool isSysMes) {
  isEx[IS_GUIDE] = false;
  // Without `isSysMes` the guide is still switched off, but silently.
  if (isSysMes) ShowRefusal(LocaleTextNames::FIELD_GUIDE_NON_1_ID);
}

void FieldScene::ShowGuideNotCreate() {
  isEx[IS_GUIDE] = false;
  ShowRefusal(LocaleTextNames::FIELD_GUIDE_NON_2_ID);
}

void FieldScene::DeleteGuide() {
  // The list holds plain pointers into the arrow nodes, so it is emptied before they are
  // destroyed. IS_GUIDE is left to the caller, which decides whether the guide stays wanted.
  GuideList.clear();
  GuidePosList.clear();
  DestroyChildren(*guideParent);
  isEx[IS_GUIDE_CREATE] = false;
  isEx[IS_ASTAR_RUN] = false;
}

}  // namespace vellmoor
