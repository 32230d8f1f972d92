// Small services that the whole game shares: timed tasks, screen measures, colours, angles and text.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/plugins/PluginHost.h"
#include "engine/scene/ComponentRegistry.h"

namespace vellmoor {

struct Util {
  // --- Frame tasks; start them on a component. ---

  using PositionAction = std::function<void(float x, float y)>;

  /// With 0 frames or fewer the action runs inside the start.
  static Task DelayMethodFrame(int delayFrame, std::function<void()> action);
  /// Never earlier than the next frame.
  static Task DelayMethodTime(float delayTime, std::function<void()> action, bool isRealTime = false);
  /// Reports positions around `initPos`, and `initPos` itself last. Levels 1 to 3 shake; others report nothing.
  static Task ShakeProc(int level, float time, Vec2 initPos, PositionAction action);
  static Task MultiShakeProc(int level, float time, std::vector<Vec2> initPos, std::vector<PositionAction> actions);
  /// Reports a value that moves evenly to `targetAlpha`; nothing when it is there already.
  static Task FadeProc(float time, float nowAlpha, float targetAlpha, std::function<void(float)> action);

  // --- The screen, whose size is fixed at start. ---

  static constexpr float BASE_DISPLAY_SIZE_W = 1334;
  static constexpr float BASE_DISPLAY_SIZE_H = 750;
  static constexpr float INCH_CONV_MM = 25.4f;

  /// The screen's proportions in lowest terms.
  struct Aspect {
    int AspectX = 0;
    int AspectY = 0;
    float AspectRate = 0;

    /// The height of a canvas of the reference width.
    float ReferenceHeight() const {
      return BASE_DISPLAY_SIZE_W / static_cast<float>(AspectX) * static_cast<float>(AspectY);
    }
  };

  static float GetPlayDisplaySizeW();
  static float GetPlayDisplaySizeH();
  /// x: the scale that matches the reference's width. y: the scale at which all of the reference fits.
  static Vec2 GetRealScreenRate();
  static bool IsGetRealScreenRate();
  static Aspect CalcScreenAspect();
  static Rect GetScreenRect();
  static float GetScrennRate();
  // No screen of this platform has a notch.
  static bool CheckUseSafeArea() { return false; }
  static bool CheckiPhoneX() { return false; }
  /// Asks the platform for a full screen of the same proportions, at most `changeHeight` pixels high.
  static void ChangeAspect(int changeHeight);
  /// The point of the world over which an interface node stands.
  static Vec3 ConvertRectToWorldPoint(const Node& rect);

  /// A common density stands in when the display does not tell its own.
  static float GetDPI();
  static float GetDisplayWidthMM();
  static float GetDisplayHeightMM();
  // Millimetres to pixels.
  static float GetDisplayPixelRequiredTargetSizeX(float mm);
  static float GetDisplayPixelRequiredTargetSizeY(float mm);
  static float GetDisplayPixelRequiredTargetSize(float mm);
  static Vec2 GetPixelRequiredTargetSize2D(Vec2 mm);
  /// The scale at which something that measures `size` at `scale` measures `mm`.
  static Vec2 GetScaleResuiredTargetSize2D(Vec2 mm, Vec2 size, Vec2 scale);

  // --- Colours, as scripts number them. ---

  enum class eColorList {
    Black,
    White,
    Red,
    Blue,
    Yellow,
    Orange,
    Purple,
    Green,
    Pink,
    SkyBlue,
    GreenYellow,
    Gray,
    Brown
  };

  static constexpr std::array<Color, 13> colorList = {{
      {0, 0, 0, 1},
      {1, 1, 1, 1},
      {1, 0, 0, 1},
      {0, 0, 1, 1},
      {1, 1, 0, 1},
      {1, 0.6471f, 0, 1},
      {0.5f, 0, 0.5f, 1},
      {0, 0.5f, 0, 1},
      {1, 0.7529f, 0.7961f, 1},
      {0.5294f, 0.8078f, 0.9216f, 1},
      {0.6784f, 1, 0.1843f, 1},
      {0.5f, 0.5f, 0.5f, 1},
      {0.6471f, 0.1647f, 0.1647f, 1},
  }};
  static constexpr std::array<const char*, 13> colorListString = {
      "000000", "FFFFFF", "FF0000", "0000FF", "FFFF00", "FFA500", "800080",
      "008000", "FFC0CB", "87CEEB", "ADFF2F", "808080", "A52A2A",
  };

  // --- Text and log ---

  /// Replaces until `oldText` is gone; only once over when that would never end.
  static std::string StringReplace(std::string text, std::string_view oldText, std::string_view newText);
  static void ColorLogConsole(eColorList color, std::string_view text);

  // --- Angles between vectors. The signed ones are positive clockwise. ---

  static float AngleVector2(Vec2 a, Vec2 b);
  static float AngleSignVector2(Vec2 a, Vec2 b);
  static float AngleDegreeVector2(Vec2 a, Vec2 b);
  static float AngleDegreeSignVector2(Vec2 a, Vec2 b);
  static float CrossVector2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

  // --- A node's sprite renderer ---

  /// In world units.
  static Vec2 GetSpriteSize(const Node& node);
  static float GetSpritePixelsPerUnit(const Node& node);
  static void SetSpriteAlpha(Node& node, float alpha);
  /// Does not clamp. True once the alpha has reached the end that `value` moves it toward.
  static bool AddSpriteAlpha(Node& node, float value);
  static void SetSpriteColor(Node& node, Color color);
  static void SetSpriteColorNotAlpha(Node& node, Color color);

  // --- Components ---

  template <class T>
  static T* GetSafeComponent(const Node& node) {
    return node.GetComponent<T>();
  }
  /// Only a component whose type is exactly T.
  template <class T>
  static T* GetSafeComponentTypeof(const Node& node) {
    for (T* component : GetSafeComponents<T>(node)) {
      if (typeid(*component) == typeid(T)) return component;
    }
    LogComponent<T>(eColorList::Red, "指定したコンポーネントはアタッチされていません", node);
    return nullptr;
  }
  template <class T>
  static std::vector<T*> GetSafeComponents(const Node& node) {
    std::vector<T*> found;
    for (const auto& component : node.Components()) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }
  /// Without `isMulti`, a node that has a T keeps it and gains none.
  template <class T>
  static T* AddSafeComponent(Node& node, bool isMulti) {
    if (isMulti || !node.GetComponent<T>()) return node.AddComponent<T>();
    LogComponent<T>(eColorList::White, "追加しようとしたコンポーネントは既にアタッチされています", node);
    return node.GetComponent<T>();
  }
  /// The component goes at the end of the frame; with `isInstant` it also stops working at once.
  template <class T>
  static void RemoveComponent(Node& node, bool isInstant) {
    T* component = node.GetComponent<T>();
    if (!component) return LogComponent<T>(eColorList::Red, "削除しようとしたコンポーネントは存在しません", node);
    if (isInstant) component->SetEnabled(false);
    component->Destroy();
  }

  // --- Enumerations and lists ---

  template <class T>
  static bool IsEnumDefined(int id) {
    return !EnumName(static_cast<T>(id)).empty();
  }
  /// `comparison` is negative when its first argument comes first.
  template <class T, class Comparison>
  static void SortList(std::vector<T>& list, Comparison comparison) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
  }
  template <class T, class Predicate>
  static std::vector<T> FindList(const std::vector<T>& list, Predicate matches) {
    std::vector<T> found;
    std::copy_if(list.begin(), list.end(), std::back_inserter(found), matches);
    return found;
  }
  template <class T, class Predicate>
  static void RemoveList(std::vector<T>& list, Predicate matches) {
    std::erase_if(list, matches);
  }
  template <class T, class Converter>
  static auto ConvertList(const std::vector<T>& list, Converter convert) {
    std::vector<std::invoke_result_t<Converter, const T&>> converted;
    std::transform(list.begin(), list.end(), std::back_inserter(converted), convert);
    return converted;
  }

  // --- The application that hosts the plug-ins ---

  static constexpr const char* PLAYER_ACTIVITY_HOST = "PlayerActivityHost";
  static constexpr const char* SET_PERMISSION_METHOD = "setPermissionMethod";
  static constexpr const char* GET_ANDROID_SDK_VERSION = "GetAndroidSDKVersion";

  static PluginActivity GetCurrentActivity() { return {}; }
  static std::optional<PluginValue> GetCurrentContext();
  static void PermissionResultSet(const std::string& objectName, const std::string& onPermit,
                                  const std::string& notPermit);
  /// 0 where the host is not Android.
  static int GetAndroidSDKVersion();
  /// Whether the host reports a network.
  static bool IsCheckAccess();

 private:
  template <class T>
  static void LogComponent(eColorList color, std::string_view what, const Node& node) {
    ColorLogConsole(color, std::string(what) + " : " + std::string(ComponentRegistry::NameOf<T>()) + " " + node.name);
  }
};

}  // namespace vellmoor
