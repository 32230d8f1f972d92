// The input is an image pack of either form, whose first pictures are decoded and cut into cells.
#include "app/Game.h"
#include "engine/sdl/Folders.h"
#include "engine/storage/Resources.h"
#include "events/system/NovaLib_GSystem.h"
#include "fuzz/FuzzTarget.h"

namespace vellmoor {
namespace {

// Offers the same bytes to both pack loaders and makes sprites from what they accept. The
// constructor starts the game first, because Run works on the library's instance.
class ImagePackTarget : public FuzzTarget {
 public:
  ImagePackTarget() {
    StartGame();
    driver.Run("until-scene TitleScene");
  }

  /// The built packs are too long to mutate well, so each lends its smallest picture to a pack of either form.
  std::vector<Bytes> Seeds() override {
    std::vector<Bytes> seeds = {BinFile("img_emo_icon")};
    const auto addPacksOf = [&](ByteView picture) {
      const int size = static_cast<int>(picture.size());
      seeds.push_back(Joined({0, size, 1, 0, 0, 0, size}, picture));
      // The value 1 << 8 | 'a' is written high byte first, as the bytes 1 and 'a', and so carries
      // the name that MakeSprites looks up. AppendShort keeps 16 bits, so a picture must stay
      // under 65536 bytes for its size to be right.
      seeds.push_back(Joined({1, 1 << 8 | 'a', 0, size, 0, 0, 0, size}, picture));
    };
    Resources::folders.push_back(ProgramFolder() / "testdata");
    addPacksOf(Resources::Read("Images/red", ".jpg").value());
    for (const std::string& name : BinNames("img_")) {
      const ImagePack pack = ImagePack::Parse(BinFile(name));
      // The pack must hold at least one picture, or smallest would be the end iterator.
      const auto smallest = std::ranges::min_element(pack.resourcePos, {}, &ImagePack::Entry::size);
      addPacksOf(*pack.Picture(static_cast<int>(smallest - pack.resourcePos.begin())));
    }
    return seeds;
  }

  void Run(ByteView input) override {
    // Run lets no frame pass, so the clearing that the base class does before a frame never
    // happens here.
    driver.log.entries.clear();
    NovaLib_GSystem& library = *NovaLib_GSystem::Instance();
    if (library.SetResourceData(kSlot, input)) MakeSprites(library);
    if (library.SetResourceData_2(kSlot, input)) MakeSprites(library);
  }

 private:
  static constexpr int kSlot = 1, kPicturesTried = 3, kCellSize = 16;

  static Bytes Joined(std::initializer_list<int> header, ByteView picture) {
    Bytes file;
    for (const int value : header) AppendShort(file, value);
    std::ranges::copy(picture, std::back_inserter(file));
    return file;
  }

  static void MakeSprites(const NovaLib_GSystem& library) {
    // Asks for three pictures however many the pack holds, so indexes past its end are tried too.
    for (int index = 0; index < kPicturesTried; ++index) library.CreateResSprite(kSlot, index);
    std::array<SpritePtr, 8> cells;
    library.CreateResSpriteSlice(kSlot, library.GetResouceDataNumber(kSlot, "a"), cells, 1, kCellSize, kCellSize);
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> CreateImagePackTarget() { return std::make_unique<ImagePackTarget>(); }

}  // namespace vellmoor
