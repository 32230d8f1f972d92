/*
 * Shows one dialog at a time, made from a template and filled with the given words. The button and
 * the keys both end in Close, which plays a sound and destroys the dialog's node.
 */
#include "platform/desktop/PrivacyDialog.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/SeList.h"
#include "framework/input/HardKeyManager.h"

namespace vellmoor {

void PrivacyDialog::Open(const ServiceSettings::Words& words) {
  if (World::FindComponent<PrivacyDialog>()) return;
  auto* dialog = Template::Named("PrivacyDialog").Instantiate(nullptr)->GetComponent<PrivacyDialog>();
  dialog->title->text = words.privacyTitle;
  dialog->body->text = words.privacy;
  dialog->closeButton->GetNode().GetComponentInChildren<Text>()->text = words.close;
}

void PrivacyDialog::Describe(Fields& fields) {
  fields("title", title);
  fields("body", body);
  fields("closeButton", closeButton);
}

void PrivacyDialog::OnCreate() {
  closeButton->onClick.Add([this] { Close(); });
}

void PrivacyDialog::OnFrame() {
  if (HardKeyManager* keys = HardKeyManager::Find()) {
    // Renewed in every frame, and before the test below, so that the press which closes the dialog
    // is held back from the scene too.
    keys->SetInputKeyDelay();
    keys->SetInputAxisDelay();
  }
  if (Input::WasPressed("A") || Input::WasPressed("B") || Input::WasPressed("Back")) Close();
}

void PrivacyDialog::Close() {
  SeList::Play(&SeList::canselSe);
  GetNode().Destroy();
}

}  // namespace vellmoor
