/*
 * Opens the store link with the game's package name appended as its id.
 */
#include "platform/Review.h"

#include "engine/core/Application.h"
#include "gamestate/constants/GDH.h"

namespace vellmoor {

void Review::RequestReview(bool /*nonPopUp*/) { Application::OpenUrl(std::string(STORE_LINK) + GDH::PACKAGE_NAME); }

}  // namespace vellmoor
