// The sequence in which a kind of sprite is built from its image pack.
#pragma once

#include <span>
#include <string>

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class OriginalTexture;

class TextureManager : public SingletonComponent<OriginalTexture> {
 public:
  /// The pack slot used, and freed again, by each load.
  static constexpr int IMG_RES_DATA_NUMBER = 0;

  /// Builds the kind's sprites anew. False, with an error in the log, when any is missing; its place stays empty.
  bool LoadResourceImageData(int kind);
  /// The same for the listed pictures only.
  bool LoadResourceImageData(int kind, std::span<const int> ids);
  void DeleteImageData(int kind) { DeleteTexture(kind); }

  virtual void CreateTextureArray(int kind) = 0;
  virtual std::string GetBinDataName(int kind) const = 0;
  virtual bool CreateTexture(int kind) = 0;
  virtual bool CreateTexture(int kind, std::span<const int> ids) = 0;
  virtual void DeleteTexture(int kind) = 0;

 private:
  template <class Build>
  bool LoadWith(int kind, Build build);
};

}  // namespace vellmoor
