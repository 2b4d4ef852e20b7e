/*
 * Boils a played replay down to a few counts and a hash of its last frame, and converts that to
 * text and back. GoldenOf gathers the values and calls FrameHash for the picture. ParseGolden
 * checks its input through FormatGolden, so the two must change together.
 */
#include "golden.h"

#include <QCryptographicHash>
#include <sstream>

namespace munchy::testing {

std::string FrameHash(const munchy::platform::Bitmap& frame) {
  QCryptographicHash sha(QCryptographicHash::Sha256);
  // Splitting by shifts keeps the hash independent of the machine's byte order: 0x00ABCDEF is fed
  // as EF CD AB 00.
  auto add = [&sha](std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    sha.addData(QByteArrayView(bytes, 4));
  };
  // With the size hashed first, equal pixels laid out as 2 x 3 and 3 x 2 differ.
  add(static_cast<std::uint32_t>(frame.Width()));
  add(static_cast<std::uint32_t>(frame.Height()));
  for (const munchy::platform::Pixel p : frame.Pixels()) add(p);
  return sha.result().toHex().toStdString();
}

Golden GoldenOf(const munchy::game::replay::ReplayPlayed& played) {
  return Golden{played.game.Score, played.game.Level, played.game.Lives, played.ticks, FrameHash(played.frame)};
}

std::string FormatGolden(const Golden& g) {
  return "score " + std::to_string(g.score) + "\nlevel " + std::to_string(g.level) + "\nlives " +
         std::to_string(g.lives) + "\nticks " + std::to_string(g.ticks) + "\nframe " + g.frame + "\n";
}

std::optional<Golden> ParseGolden(const std::string& text) {
  std::istringstream in(text);
  Golden g;
  std::string key[5];
  if (!(in >> key[0] >> g.score >> key[1] >> g.level >> key[2] >> g.lives >> key[3] >> g.ticks >> key[4] >> g.frame))
    return std::nullopt;
  if (key[0] != "score" || key[1] != "level" || key[2] != "lives" || key[3] != "ticks" || key[4] != "frame" ||
      g.frame.size() != 64)
    return std::nullopt;
  // Stream reading tolerates extra spaces, leading zeros and trailing text; comparing with the
  // rewritten form rejects "score 007".
  if (FormatGolden(g) != text) return std::nullopt;
  return g;
}

}  // namespace munchy::testing
