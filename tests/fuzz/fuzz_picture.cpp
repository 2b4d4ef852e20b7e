// The picture decoder over fuzzed BMP and JPEG bytes: a picture with a size and no alpha, or a
// plain reason with the bitmap left as it was; never a crash.

#include <QCoreApplication>
#include <QImageReader>

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/picture.h"

using namespace munchy::platform;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The JPEG decoder is a Qt plugin, found through the application object.
  static QCoreApplication app(*argc, *argv);
  // Pictures of the game are 640 x 447; far larger claims are refused before decoding.
  QImageReader::setAllocationLimit(64);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Bitmap out(3, 2, 0x00ABCDEF);
  std::string error;
  if (DecodePicture(bytes, out, error)) {
    FUZZ_CHECK(out.Width() > 0 && out.Height() > 0);
    for (int y = 0; y < out.Height(); ++y)
      for (int x = 0; x < out.Width(); ++x) FUZZ_CHECK((out.GetPixel(x, y) & 0xFF000000u) == 0);
  } else {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(out.Width() == 3 && out.Height() == 2 && out.GetPixel(2, 1) == 0x00ABCDEFu);
  }
  return 0;
}
