/*
 * Converts between PNG bytes and pixels in memory through libpng's simplified interface, and
 * copies one picture into another. Reading and writing both use 8-bit RGBA, which matches the
 * layout of Rgba, so libpng works directly on the pixel vector.
 */
#include "art/Bitmap.h"

#include <png.h>

namespace vellmoor::art {

Bitmap Bitmap::FromPng(const SourceFile& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.bytes.data(), file.bytes.size())) {
    throw ArtError(file.name, image.message);
  }
  // Set between begin and finish, this makes libpng convert whatever the file holds, such as a
  // palette or greys, to four bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    throw ArtError(file.name, image.message);
  }
  return bitmap;
}

std::string Bitmap::ToPng() const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  // This is an upper bound for the buffer; writing sets `size` to the bytes used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw ArtError("PNG encoder", image.message);
  }
  bytes.resize(size);
  return bytes;
}

void Bitmap::Paste(const Bitmap& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    // Alpha is copied like the colours, not blended.
    for (int x = 0; x < picture.width; ++x) At(left + x, top + y) = picture.At(x, y);
  }
}

}  // namespace vellmoor::art
