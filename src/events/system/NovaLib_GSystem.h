#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "events/library/FrameMeter.h"
#include "events/library/KeyState.h"
#include "events/library/LibraryText.h"
#include "events/library/SupportBridge.h"
#include "events/library/TouchTracker.h"
#include "events/system/ByteReader.h"
#include "events/system/ImagePack.h"
#include "framework/core/SingletonComponent.h"

namespace vellmoor {

struct Mesh;
struct NovaLib_Image;

/// The system library: packed resources, code page 932, big-endian packing, save files and image packs.
/// Of these only the image packs keep state; the rest is static and needs no scene.
/// Its other bases, in events/library/, serve games that run their own frame loop. This one does not.
class NovaLib_GSystem : public SingletonComponent<NovaLib_GSystem>,
                        public TouchTracker,
                        public KeyState,
                        public FrameMeter,
                        public LibraryText,
                        public SupportBridge {
 public:
  static constexpr std::string_view BIN_PATH = "Bin/";
  static constexpr int RESDEV_MAX = 30;
  // Where a sprite's pivot goes.
  static constexpr int PIVOT_CENTER = 0;
  static constexpr int PIVOT_BOTTOM_LEFT = 1;

  // ---- Resources and text

  /// The whole of "Bin/<name>", or none.
  static std::optional<Bytes> GetLoadResourceBuffer(std::string_view name);
  static std::string GetEncodingString(ByteView bytes);
  static Bytes GetEncodingBytes(std::string_view text);
  static std::string ByteShiftJis(ByteView buffer, int position, int count);
  static std::string Pri_ByteShiftJis(ByteView bytes) { return GetEncodingString(bytes); }
  static Bytes GetShiftJisBytes(std::string_view text) { return GetEncodingBytes(text); }

  // ---- Big-endian packing. A range outside the buffer throws FormatError and touches nothing.

  static int ConnectRead(ByteView buffer, int position, int count);
  static std::int64_t ConnectReadL(ByteView buffer, int position, int count);
  static void ConnectWrite(int value, std::span<std::uint8_t> buffer, int position, int count);
  static void ConnectWriteL(std::int64_t value, std::span<std::uint8_t> buffer, int position, int count);
  /// A packed string is a two-byte count and that many bytes of code page 932.
  static std::string ConnectReadString(ByteView buffer, int position);
  /// Returns the packed size, which GetStringLength gives without writing.
  static int ConnectWriteString(std::string_view text, std::span<std::uint8_t> buffer, int position);
  static int GetStringLength(std::string_view text);

  // ---- Save files, by their names without ".sav". A write happens whole, or is logged and leaves the old file.

  static std::filesystem::path GetDataFileName(const std::string& name);
  static bool SaveDataFile(const std::string& name, ByteView buffer);
  /// A short file leaves the rest of the buffer alone. With `doCreate`, a missing one is made, full of zeros.
  static bool LoadDataFile(const std::string& name, std::span<std::uint8_t> buffer, bool doCreate);
  static bool IsCheckDataFile(const std::string& name);
  static bool DeleteDataFile(const std::string& name);

  // ---- Image packs. A broken pack, or a slot, entry or picture that is not there, is logged and gives nothing.

  /// A missing resource gives false, quietly, and leaves the slot as it was.
  bool LoadResourceData(int slot, std::string_view name);
  bool SetResourceData(int slot, ByteView file);
  /// The same for packs with named entries.
  bool LoadResourceData_2(int slot, std::string_view name);
  bool SetResourceData_2(int slot, ByteView file);
  /// Empties the slot; the names of a named pack stay.
  void ResFree(int slot);
  int GetResouceDataNumber(int slot, std::string_view name) const;
  std::optional<Bytes> GetResourceDataBuffer(int slot, int index) const;

  SpritePtr CreateResSprite(int slot, int index) const;
  SpritePtr CreateSprite(ByteView buffer, int start, int size) const;
  SpritePtr CreateSprite(ByteView picture, int type) const;
  /// Cuts a picture into cells, row by row from the top left, and stores them from `arrayStart` on while there is
  /// room. False when there was nothing to cut.
  bool CreateResSpriteSlice(int slot, int index, std::span<SpritePtr> sprites, int arrayStart, int width,
                            int height) const;
  bool CreateSpriteSlice(ByteView buffer, int start, int size, std::span<SpritePtr> sprites, int arrayStart, int width,
                         int height) const;
  bool CreateSpriteSlice(ByteView picture, int type, std::span<SpritePtr> sprites, int arrayStart, int width,
                         int height) const;

  void TextureLoadSetting(Filter filter) { loadFilterMode = filter; }
  /// The ids of the compressed and the plain RGBA texture format.
  static int GetTextureFormat() { return 47; }
  static int GetTextureFormat_2() { return 4; }

  // ---- Pictures for NovaLib_Graphics (library/NovaLib_GSystemPictures.cpp). What is no picture gives null.

  using ImagePtr = std::unique_ptr<NovaLib_Image>;
  static constexpr std::string_view TEXTURE_PATH = "texture/";

  ImagePtr createImage(ByteView buffer, int start, int size, int kind = 0) const;
  ImagePtr createResImage(int slot, int entry) const;
  /// The image has no texture when "texture/<name>" is missing.
  ImagePtr createResIDImage(std::string_view name) const;
  TexturePtr createRes2DIDImage(std::string_view name) const;
  /// The palette's first byte says where in the pattern its other bytes go.
  ImagePtr createPalPatImage(int paletteSlot, int paletteEntry, int patternSlot, int patternEntry);
  static void freeImage(NovaLib_Image* image);
  void setGrayScale(bool on) { isGrayScale = on; }
  // Textures outlive any loss of the display here, so there is no list of images to rebuild.
  void makeResourceImage() {}
  void remakeImage() {}
  void freeAllImage() {}
  void releaseAllImage() {}
  void initImageList() {}
  void deleteImageList(NovaLib_Image* /*image*/) {}
  int entryImageList(NovaLib_Image* /*image*/) { return -1; }

  // ---- For a game with its own frame loop (library/NovaLib_GSystemServices.cpp)

  void allInit(float frameRate);
  void setLibVersion(int version) { libVersion = version; }
  /// Pads to a width in bytes of code page 932.
  std::string addSpace(std::string text, int width) const;
  /// Textures go with their last holder; this drops the cached glyphs too, at the end of the frame.
  void ReleaseResouce();
  static void MeshChange(Node* object, std::shared_ptr<const Mesh> mesh);
  // No platform of ours mounts data or keys its saves.
  static std::optional<Bytes> getLoadMountBuffer(std::string_view /*name*/) { return std::nullopt; }
  static bool loadMountData(int /*slot*/, std::string_view /*mountPath*/, std::string_view /*name*/) { return false; }
  static bool WWSaveDataFile(std::string_view /*name*/, ByteView /*buffer*/, int /*key*/) { return false; }
  static bool WWLoadDataFile(std::string_view /*name*/, std::span<std::uint8_t> /*buffer*/, int /*key*/) {
    return false;
  }

  float fps = 0;
  int libVersion = 0;
  bool isGrayScale = false;
  std::array<Bytes, 3> exBuffer;

 private:
  Task DropGlyphs();
  using PackParser = ImagePack (*)(ByteView);

  bool SetPack(int slot, ByteView file, PackParser parse, std::string_view name);
  std::optional<ByteView> FindPicture(int slot, int index) const;
  TexturePtr Decode(ByteView picture) const;

  std::array<ImagePack, RESDEV_MAX> packs;
  Filter loadFilterMode = Filter::Nearest;
};

}  // namespace vellmoor
