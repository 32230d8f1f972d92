/*
 * Shows a number as a row of digit images, reusing the images from one number to the next and
 * adding or removing just the difference in length.
 */
#include "battle/display/GaugeNumberCreator.h"

#include "battle/BattleScene.h"
#include "battle/display/Digits.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace vellmoor {

void GaugeNumberCreator::Describe(Fields& fields) {
  fields("marginX", marginX);
  fields("growsRight", growsRight);
}

void GaugeNumberCreator::SetNumber(const BattleScene& scene, int number) {
  // NumberValue starts at -1, so a first 0 is still drawn.
  if (number < 0 || number == NumberValue) return;
  NumberValue = number;
  const std::vector<int> digits = DigitsOf(number);
  while (ImageList.size() < digits.size())
    ImageList.push_back(scene.GaugeNumTemplate.Instantiate(&GetNode())->GetComponent<Image>());
  for (; ImageList.size() > digits.size(); ImageList.pop_back()) {
    // Destruction comes after this frame's drawing.
    ImageList.back()->GetNode().SetActive(false);
    ImageList.back()->GetNode().Destroy();
  }
  // For 123 with a marginX of -20, the units, tens and hundreds stand at 0, -20 and -40, or with
  // growsRight at 40, 20 and 0.
  const int fixedPlace = growsRight ? static_cast<int>(digits.size()) - 1 : 0;
  for (int place = 0; place < std::ssize(digits); ++place) {
    ImageList[place]->sprite = scene.GetNumberSprite(digits[place], BTSH::NORMAL_NUM);
    ImageList[place]->GetNode().position.x = marginX * static_cast<float>(place - fixedPlace);
  }
}

}  // namespace vellmoor
