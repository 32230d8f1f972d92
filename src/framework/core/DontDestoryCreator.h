// Creates the objects that live for the whole process, and holds the list of settings assets.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "framework/core/SingletonComponent.h"

namespace vellmoor {

enum class eDontDestoryCreator { Canvas = 0, Manager = 1, Library = 2 };

struct eDontDestoryCreatorExtension {
  /// Null when there is no creator, or no such parent.
  static Node* GetParent(eDontDestoryCreator kind);
};

class DontDestoryCreator : public SingletonComponent<DontDestoryCreator> {
 public:
  static constexpr std::string_view CLONE_NAME = "(Clone)";
  static constexpr int SC_LIST_AUDIO = 0;
  static constexpr int SC_LIST_EULA = 1;
  static constexpr int SC_LIST_FB_MESSAGE = 2;
  static constexpr int SC_LIST_FB_ANALYTICS = 3;

  /// A new node with a T under that parent. Its name ends in CLONE_NAME unless `isNameDontClone`.
  template <class T>
  static T* CreateObject(std::string objName, eDontDestoryCreator parent, bool isNameDontClone) {
    return CreateNode(std::move(objName), parent, isNameDontClone)->AddComponent<T>();
  }

  /// The shared asset at that index, read as a T on first use; null when there is none or it is another type.
  template <class T>
  std::shared_ptr<T> GetSettingsAsset(int index) {
    if (index < 0 || index >= std::ssize(_scList)) return nullptr;
    if (!loadedAssets.contains(index)) loadedAssets[index] = LoadAsset<T>(_scList[index]);
    const auto* asset = std::any_cast<std::shared_ptr<T>>(&loadedAssets[index]);
    return asset ? *asset : nullptr;
  }

  void Describe(Fields& fields) override;

  Ref<Node> _canvasParent;
  Ref<Node> _managerParent;
  Ref<Node> _libraryParent;
  std::vector<std::string> _scList;  ///< Names under Assets/.

 private:
  static Node* CreateNode(std::string name, eDontDestoryCreator parent, bool isNameDontClone);

  std::map<int, std::any> loadedAssets;
};

}  // namespace vellmoor
