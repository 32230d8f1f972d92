/*
 * Makes the panel from its template, with its words filled in, and later places and shows it.
 */
#include "platform/desktop/NewsPanel.h"

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace vellmoor {

NewsPanel* NewsPanel::Create(const ServiceSettings::Words& words) {
  auto* panel = Template::Named("NewsPanel").Instantiate(nullptr)->GetComponent<NewsPanel>();
  panel->title->text = words.newsTitle;
  panel->body->text = words.news;
  return panel;
}

void NewsPanel::ShowAt(Vec2 topLeft) {
  // Turns the distance from the top into one from the bottom: with a height of 720, y 570 and drop
  // 20, it is 130.
  plate->SetAnchoredPosition({topLeft.x, Screen::Size().y - topLeft.y - drop});
  GetNode().SetActive(true);
}

void NewsPanel::Describe(Fields& fields) {
  fields("plate", plate);
  fields("title", title);
  fields("body", body);
  fields("drop", drop);
}

}  // namespace vellmoor
