#include "battle/display/GaugeNumberCreator.h"
#include "battle/BattleScene.h"
#include "battle/display/Digits.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace vellmoor {

void GaugeNumberCreator::Describe(Fields& fields) { fields("marginX", marginX); }

void GaugeNumberCreator::SetNumber(const BattleScene& scene, int number) {
  if (number < 0 || number == NumberValue) return;
  NumberValue = number;
  const std::vector<int> digits = DigitsOf(number);
  while (ImageList.size() < digits.size()) {
    Node& place = *scene.GaugeNumTemplate.Instantiate(&GetNode());
    place.position.x += marginX * static_cast<float>(ImageList.size());
    ImageList.push_back(place.GetComponent<Image>());
  }
  for (; ImageList.size() > digits.size(); ImageList.pop_back()) {
    // Destruction comes after this frame's drawing.
    ImageList.back()->GetNode().SetActive(false);
    ImageList.back()->GetNode().Destroy();
  }
  for (std::size_t i = 0; i < digits.size(); ++i)
    ImageList[i]->sprite = scene.GetNumberSprite(digits[i], BTSH::NORMAL_NUM);
}

}  // namespace vellmoor
