#include "editor/medstandins.h"

#include <algorithm>
#include <fstream>

#include "platform/i_picture.h"

void BrushCopyStandIn(Bitmap& target, const Rect& dst, const Bitmap& src, const Rect& srcRect, Pixel oldColour,
                      Pixel brush) {
  const int w = std::min({dst.Width(), srcRect.Width(), target.Width() - dst.Left, src.Width() - srcRect.Left});
  const int h = std::min({dst.Height(), srcRect.Height(), target.Height() - dst.Top, src.Height() - srcRect.Top});
  for (int y = 0; y < h; ++y) {
    if (dst.Top + y < 0 || srcRect.Top + y < 0) continue;
    for (int x = 0; x < w; ++x) {
      if (dst.Left + x < 0 || srcRect.Left + x < 0) continue;
      const Pixel p = src.GetPixel(srcRect.Left + x, srcRect.Top + y);
      target.SetPixel(dst.Left + x, dst.Top + y, p == oldColour ? brush : p);
    }
  }
}

bool LoadJpegStandIn(const std::string& path, Bitmap& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[3] = {0, 0, 0};
  if (in) in.read(reinterpret_cast<char*>(head), 3);
  if (in && !(head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)) {
    error = "not a JPEG picture";
    return false;
  }
  return ReadPictureFile(path, out, error);
}
