// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/BgmList.h"
#include "framework/audio/SeList.h"
#include "framework/core/DontDestoryCreator.h"
#include "framework/core/DontDestroyObject.h"
#include "framework/core/FPSManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/fade/FadeController.h"
#include "framework/fade/FadeSetting.h"
#include "framework/flash/ButtonFlashManager.h"
#include "framework/flash/SpriteFlashEntry.h"
#include "framework/input/HKImageEntry.h"
#include "framework/input/HardKeyManager.h"
#include "framework/input/TouchManager.h"
#include "framework/locale/LocaleInterface.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleText_New.h"
#include "framework/pad/PadController.h"
#include "framework/pad/VirtualPadController.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/screen/CanvasScalerCustom.h"
#include "framework/screen/SetCanvasBounds.h"
#include "framework/startup/InitScene.h"
#include "framework/startup/LogoScene.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ButtonAnimation.h"
#include "framework/widgets/ButtonFeedback.h"
#include "framework/widgets/SaveIconController.h"
#include "framework/widgets/ScrollText.h"
#include "framework/widgets/SelectController.h"
#include "framework/widgets/ShowScaleChangeUI.h"

namespace vellmoor {

// Registration happens when this function is called, not by itself at start-up, so it has to run
// before a scene that names one of these types is read. A new component needs its header included
// above and its type in one of these lists; plain helpers and settings structs such as ClipCache
// and AudioObjectSC stay out.
void RegisterFrameworkComponents() {
  // AudioManager looks for DontDestoryCreator when it is created and takes its settings from
  // there, falling back on defaults without it.
  ComponentRegistry::Add<DontDestoryCreator, DontDestroyObject, FPSManager, OriginalTexture>();
  ComponentRegistry::Add<InitScene, LoadingManager, LogoScene, SceneChangeManager, SceneManager>();
  // SeList and BgmList hold which sound fits which role, and AudioManager plays it. SeList::Play
  // needs both SeList and AudioManager to exist and does nothing when either is absent.
  ComponentRegistry::Add<AudioManager, BgmList, SeList>();
  ComponentRegistry::Add<LocaleImage, LocaleManager, LocaleRectTransform, LocaleText, LocaleText_New>();
  // Some types here and below have no header of their own name; they come in through the headers
  // included above.
  ComponentRegistry::Add<CanvasScalerCustom, CanvasScalerCustom_Reverse, SafeAreaCorrect, iPhoneXCorrect>();
  ComponentRegistry::Add<SetCanvasBounds, SetCanvasBounds_OnlyX, SetCanvasBounds_RateX, SetCanvasBounds_ScallY>();
  ComponentRegistry::Add<UIController, UIManager>();
  ComponentRegistry::Add<HardKeyManager, HKImageEntry, PadController, TouchManager, VirtualPadController>();
  ComponentRegistry::Add<ButtonAnimation, ButtonController, ButtonControllerChangeImage, ButtonFeedback>();
  ComponentRegistry::Add<SaveIconController, ScrollText, SelectController, ShowScaleChangeUI>();
  ComponentRegistry::Add<ButtonFlashManager, EffectManager, FadeController, FadeSetting, SpriteFlashEntry>();
}

}  // namespace vellmoor
