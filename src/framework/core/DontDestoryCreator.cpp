/*
 * Creates nodes under one of three parent nodes that the scene assigns, chosen by kind. Without a
 * creator in the scene the parent is null, and CreateNode passes that on to Node::Create.
 */
#include "framework/core/DontDestoryCreator.h"

#include "framework/util/Util.h"

namespace vellmoor {

Node* eDontDestoryCreatorExtension::GetParent(eDontDestoryCreator kind) {
  const DontDestoryCreator* creator = DontDestoryCreator::Find();
  if (!creator) return nullptr;
  switch (kind) {
    case eDontDestoryCreator::Canvas: return creator->_canvasParent;
    case eDontDestoryCreator::Manager: return creator->_managerParent;
    case eDontDestoryCreator::Library: return creator->_libraryParent;
  }
  return nullptr;
}

Node* DontDestoryCreator::CreateNode(std::string name, eDontDestoryCreator parent, bool isNameDontClone) {
  name += CLONE_NAME;
  // The suffix is added first and taken off again when isNameDontClone is set, so the node then
  // gets its plain name.
  if (isNameDontClone) name = Util::StringReplace(name, CLONE_NAME, "");
  return Node::Create(std::move(name), eDontDestoryCreatorExtension::GetParent(parent));
}

void DontDestoryCreator::Describe(Fields& fields) {
  fields("canvasParent", _canvasParent);
  fields("managerParent", _managerParent);
  fields("libraryParent", _libraryParent);
  fields("scList", _scList);
}

}  // namespace vellmoor
