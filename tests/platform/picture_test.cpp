// Reading BMP and JPEG pictures, JPEG-only loading, and the reasons given when a picture cannot
// be read.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "jpeg_scans.h"
#include "platform/picture.h"

using namespace munchy::platform;

namespace {

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

class PictureTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }

  std::string WriteBytes(const char* name, const QByteArray& bytes) const {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return PathOf(name);
  }

  // A 5 x 3 picture with a different colour in every pixel, the colour key among them.
  static QImage Sample() {
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(40 * x + 7, 90 * y + 3, 17 * (x + y)));
    image.setPixel(2, 1, qRgb(128, 128, 0));
    return image;
  }
};

TEST_F(PictureTest, BmpReadsExactPixelsWithoutAlpha) {
  for (const char* format : {"BMP"}) {
    const std::string path = PathOf("sample.bmp");
    ASSERT_TRUE(Sample().save(QString::fromStdString(path), format));
    Bitmap out(2, 2, 0x00FFFFFF);
    std::string error;
    ASSERT_TRUE(ReadPictureFile(path, out, error)) << error;
    ASSERT_EQ(out.Width(), 5);
    ASSERT_EQ(out.Height(), 3);
    const QImage sample = Sample();
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(out.GetPixel(x, y), sample.pixel(x, y) & 0x00FFFFFFu) << x << "," << y;
    EXPECT_EQ(out.GetPixel(2, 1), RGB(128, 128, 0));
  }
}

TEST_F(PictureTest, JpegReadsItsSizeAndColours) {
  QImage image(64, 40, QImage::Format_RGB32);
  image.fill(qRgb(200, 40, 90));
  const std::string path = PathOf("level.jpg");
  ASSERT_TRUE(image.save(QString::fromStdString(path), "JPEG", 95));
  Bitmap out;
  std::string error;
  ASSERT_TRUE(ReadPictureFile(path, out, error)) << error;
  ASSERT_EQ(out.Width(), 64);
  ASSERT_EQ(out.Height(), 40);
  // JPEG is lossy: near the colour, and never any alpha in the word.
  const Pixel p = out.GetPixel(30, 20);
  EXPECT_EQ(p & 0xFF000000u, 0u);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 200, 6);
  EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 40, 6);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 90, 6);
}

TEST_F(PictureTest, FailuresGiveAReasonAndLeaveTheBitmapAlone) {
  QImage png(4, 4, QImage::Format_RGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(dir.filePath("picture.png"), "PNG"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
  // A file that claims to be a BMP but stops after its header.
  QByteArray truncated("BM");
  truncated.append(QByteArray(20, '\x01'));
  // A whole BMP header, then only part of the pixel rows: the reader alone would make up the
  // missing rows and call it a success.
  QImage big(64, 40, QImage::Format_RGB32);
  big.fill(Qt::blue);
  ASSERT_TRUE(big.save(dir.filePath("whole.bmp"), "BMP"));
  QFile whole(dir.filePath("whole.bmp"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray wholeBytes = whole.readAll();
  QImage level(64, 40, QImage::Format_RGB32);
  level.fill(qRgb(200, 40, 90));
  for (int x = 0; x < 64; x += 3) level.setPixel(x, x % 40, qRgb(0, 255, 0));
  ASSERT_TRUE(level.save(dir.filePath("whole.jpg"), "JPEG", 95));
  ASSERT_EQ(mkfifo(dir.filePath("pipe.bmp").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.jpg")));
  QFile wholeJpeg(dir.filePath("whole.jpg"));
  ASSERT_TRUE(wholeJpeg.open(QIODevice::ReadOnly));
  const QByteArray jpegBytes = wholeJpeg.readAll();

  struct Case {
    const char* name;
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {"missing file", PathOf("nothing-here.bmp"), "file not found"},
      {"empty path", "", "file not found"},
      {"text file", WriteBytes("notes.bmp", "this is no picture\n"), "not a picture this program can read"},
      {"empty file", WriteBytes("empty.jpg", ""), "not a picture this program can read"},
      {"truncated BMP", WriteBytes("cut.bmp", truncated), "not a picture this program can read"},
      {"BMP cut in its rows", WriteBytes("rows.bmp", wholeBytes.left(wholeBytes.size() * 3 / 5)), "file is cut short"},
      {"BMP short of one byte", WriteBytes("byte.bmp", wholeBytes.left(wholeBytes.size() - 1)), "file is cut short"},
      {"JPEG cut in its data", WriteBytes("half.jpg", jpegBytes.left(jpegBytes.size() * 3 / 4)), "file is cut short"},
      {"JPEG header only", WriteBytes("cut.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4)),
       "not a picture this program can read"},
      {"PNG picture", PathOf("picture.png"), "not a picture this program can read"},
      {"folder", PathOf("folder.bmp"), "a folder, not a picture file"},
      // A pipe held the reader up until something wrote into it; a device never ended.
      {"a pipe", PathOf("pipe.bmp"), "not a file but a pipe or a device"},
      {"a link to a device", PathOf("zero.jpg"), "not a file but a pipe or a device"},
  };
  for (const Case& c : cases) {
    Bitmap out(3, 2, 0x00ABCDEF);
    std::string error;
    EXPECT_FALSE(ReadPictureFile(c.path, out, error)) << c.name;
    EXPECT_EQ(error, c.reason) << c.name;
    EXPECT_EQ(out.Width(), 3) << c.name;
    EXPECT_EQ(out.Height(), 2) << c.name;
    EXPECT_EQ(out.GetPixel(2, 1), 0x00ABCDEFu) << c.name;
  }
}

TEST_F(PictureTest, JpegLoadingRefusesOtherPicturesByTheirBytes) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(dir.filePath("disguised.jpg"), "BMP"));
  ASSERT_TRUE(picture.save(dir.filePath("real.bmp"), "JPEG", 90));  // a JPEG under another name
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
  ASSERT_EQ(mkfifo(dir.filePath("grid1.jpg").toLocal8Bit().constData(), 0600), 0);

  struct Case {
    const char* name;
    std::string path;
    bool loads;
    const char* reason;
  };
  const Case cases[] = {
      {"JPEG named .bmp", PathOf("real.bmp"), true, ""},
      {"BMP named .jpg", PathOf("disguised.jpg"), false, "not a JPEG picture"},
      {"text", WriteBytes("text.jpg", "hello"), false, "not a JPEG picture"},
      {"two bytes of a JPEG", WriteBytes("two.jpg", QByteArray("\xFF\xD8", 2)), false, "not a JPEG picture"},
      {"empty file", WriteBytes("empty.jpg", ""), false, "not a JPEG picture"},
      {"JPEG cut after its header", WriteBytes("cut.jpg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)), false,
       "not a picture this program can read"},
      {"missing file", PathOf("grid9.jpg"), false, "file not found"},
      {"empty path", "", false, "file not found"},
      {"folder", PathOf("folder.jpg"), false, "a folder, not a picture file"},
      {"a pipe", PathOf("grid1.jpg"), false, "not a file but a pipe or a device"},
  };
  for (const Case& c : cases) {
    Bitmap out(5, 4, 0x00123456);
    out.Transparent = true;
    out.TransparentColor = RGB(128, 128, 0);
    std::string error;
    EXPECT_EQ(LoadJpegPicture(c.path, out, error), c.loads) << c.name;
    // The marking belongs to the bitmap, not to the file.
    EXPECT_TRUE(out.Transparent) << c.name;
    EXPECT_EQ(out.TransparentColor, RGB(128, 128, 0)) << c.name;
    if (c.loads) {
      EXPECT_EQ(out.Width(), 8) << c.name;
      EXPECT_NEAR(static_cast<int>(out.GetPixel(4, 4) & 0xFF), 255, 6) << c.name;
      continue;
    }
    EXPECT_EQ(error, c.reason) << c.name;
    EXPECT_EQ(out.Width(), 5) << c.name;
    EXPECT_EQ(out.Pixels(), std::vector<Pixel>(20, 0x00123456)) << c.name;
  }
}

// Bytes in memory decode to the same bitmap as the file that holds them; bytes that are no
// BMP or JPEG picture give a reason and leave the bitmap alone.
TEST_F(PictureTest, DecodesBytesAsItReadsFiles) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool decodes;
  };
  auto encoded = [](const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(Sample().save(&buffer, format));
    return bytes;
  };
  const QByteArray bmp = encoded("BMP");
  const QByteArray jpeg = encoded("JPEG");
  const Case cases[] = {
      {"BMP", bmp, true},
      {"JPEG", jpeg, true},
      {"PNG", encoded("PNG"), false},
      {"BMP cut in half", bmp.left(bmp.size() / 2), false},
      {"JPEG cut to its header", jpeg.left(20), false},
      {"nothing", QByteArray(), false},
  };
  for (const Case& c : cases) {
    const std::string path = WriteBytes("picture", c.bytes);
    Bitmap fromFile(3, 2, 0x00ABCDEF);
    Bitmap fromBytes(3, 2, 0x00ABCDEF);
    std::string fileError, bytesError;
    EXPECT_EQ(ReadPictureFile(path, fromFile, fileError), c.decodes) << c.name << ": " << fileError;
    EXPECT_EQ(DecodePicture(std::string_view(c.bytes.constData(), static_cast<size_t>(c.bytes.size())), fromBytes,
                            bytesError),
              c.decodes)
        << c.name << ": " << bytesError;
    EXPECT_EQ(bytesError, fileError) << c.name;
    ASSERT_EQ(fromBytes.Width(), fromFile.Width()) << c.name;
    ASSERT_EQ(fromBytes.Height(), fromFile.Height()) << c.name;
    for (int y = 0; y < fromFile.Height(); ++y)
      for (int x = 0; x < fromFile.Width(); ++x)
        EXPECT_EQ(fromBytes.GetPixel(x, y), fromFile.GetPixel(x, y)) << c.name << " " << x << "," << y;
  }
}

// A progressive JPEG is decoded once a scan: a stranger's picture that repeats its last scan
// thousands of times in a few hundred kilobytes took minutes to decode. The scans are counted
// before decoding and a picture over the budget is refused; ordinary progressive and baseline
// pictures, and a marker walk that meets every kind of byte a stream holds, still decode.
TEST_F(PictureTest, AProgressivePictureIsRefusedPastItsScanBudget) {
  using munchy::testing::CountScanMarkers;
  using munchy::testing::RepeatLastScan;
  const std::string progressive = munchy::testing::EncodeJpeg(munchy::testing::DetailedPicture(640, 447), true);
  const std::string baseline = munchy::testing::EncodeJpeg(munchy::testing::DetailedPicture(640, 447), false);
  const int scans = CountScanMarkers(progressive);
  ASSERT_GT(scans, 1) << "the writer made no progressive picture";
  ASSERT_LT(scans, kMostJpegScans);
  // The picture with its fill: a run of 0xFF bytes before each marker, which a decoder skips.
  std::string filled;
  for (size_t i = 0; i < progressive.size(); ++i) {
    if (i > 0 && static_cast<unsigned char>(progressive[i]) == 0xFF && static_cast<unsigned char>(progressive[i + 1]) != 0 &&
        (static_cast<unsigned char>(progressive[i + 1]) < 0xD0 || static_cast<unsigned char>(progressive[i + 1]) > 0xD7))
      filled += "\xFF\xFF\xFF";
    filled += progressive[i];
  }

  struct Case {
    const char* name;
    std::string bytes;
    bool decodes;
    std::string reason;
  };
  const std::string tooMany = "picture is stored in more than 64 scans, more than this program reads";
  const Case cases[] = {
      {"baseline", baseline, true, ""},
      {"progressive", progressive, true, ""},
      {"progressive at the budget", RepeatLastScan(progressive, kMostJpegScans - scans), true, ""},
      {"one scan past the budget", RepeatLastScan(progressive, kMostJpegScans - scans + 1), false, tooMany},
      {"last scan repeated 4,000 times", RepeatLastScan(progressive, 4000), false, tooMany},
      {"fill bytes before each marker", filled, true, ""},
      {"with a trailer after the end", progressive + std::string(300, '\xFF') + Bytes("\xFF\xDA\x00\x08"), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    Bitmap out(3, 2, 0x00ABCDEF);
    std::string error;
    EXPECT_EQ(DecodePicture(c.bytes, out, error), c.decodes) << error;
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(out.Width(), c.decodes ? 640 : 3);
    // The same reason through the file reader and the level picture loader.
    const std::string path = WriteBytes("grid1.jpg", QByteArray::fromStdString(c.bytes));
    std::string fileError;
    Bitmap fromFile;
    EXPECT_EQ(LoadJpegPicture(path, fromFile, fileError), c.decodes);
    EXPECT_EQ(fileError, c.reason);
  }
}

// The marker walk against streams a stranger shapes: lengths that run past the end or count less
// than themselves, markers where a decoder expects none, scan markers' bytes inside a segment
// that is no scan, a frame too large to decode, and a tiny picture of thousands of scans.
TEST_F(PictureTest, TheMarkerWalkHoldsAgainstShapedStreams) {
  using munchy::testing::RepeatLastScan;
  const std::string good = munchy::testing::EncodeJpeg(munchy::testing::DetailedPicture(64, 48), true);
  const size_t firstScan = good.find("\xFF\xDA");
  const size_t secondScan = good.find("\xFF\xDA", firstScan + 2);
  ASSERT_NE(secondScan, std::string::npos);
  auto insertAt = [&](size_t at, const std::string& bytes) { return good.substr(0, at) + bytes + good.substr(at); };
  // A comment segment (FF FE) of the given payload.
  auto comment = [](const std::string& payload) {
    const size_t length = payload.size() + 2;
    return std::string("\xFF\xFE") + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + payload;
  };
  // The picture with its frame header claiming another size: no decoding is tried.
  auto framed = [&](unsigned width, unsigned height) {
    std::string bytes = good;
    const size_t frame = bytes.find("\xFF\xC2");
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
  };
  std::string scanBytes;
  for (int i = 0; i < 2000; ++i) scanBytes += Bytes("\xFF\xDA\x00\x08");

  struct Case {
    const char* name;
    std::string bytes;
    bool decodes;
    std::string reason;
  };
  const std::string unreadable = "not a picture this program can read";
  const std::string tooLarge = "picture has more pixels than 2048 x 2048, more than this program reads";
  const Case cases[] = {
      {"as written", good, true, ""},
      {"a comment full of scan markers' bytes", insertAt(secondScan, comment(scanBytes)), true, ""},
      {"a restart marker between two scans", insertAt(secondScan, "\xFF\xD0"), true, ""},
      {"a length past the end before the first scan", insertAt(firstScan, "\xFF\xFE\xFF\xFF" + std::string(40, 'x')),
       false, unreadable},
      {"a length past the end after a scan", insertAt(secondScan, "\xFF\xFE\xFF\xFF" + std::string(40, 'x')), false,
       "file is cut short"},
      {"cut inside a marker's length", good.substr(0, secondScan + 3), false, "file is cut short"},
      {"cut after a marker's first byte", good.substr(0, secondScan + 1), false, "file is cut short"},
      {"a length of one", insertAt(secondScan, Bytes("\xFF\xFE\x00\x01")), false, unreadable},
      {"a second start of image", insertAt(secondScan, "\xFF\xD8"), false, unreadable},
      {"a frame of 2049 x 2048", framed(2049, 2048), false, tooLarge},
      {"a frame of 65535 x 65535", framed(65535, 65535), false, tooLarge},
      {"64 x 48 picture of 10,000 scans", RepeatLastScan(good, 10000), false,
       "picture is stored in more than 64 scans, more than this program reads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap out(3, 2, 0x00ABCDEF);
    std::string error;
    EXPECT_EQ(DecodePicture(c.bytes, out, error), c.decodes) << error;
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(out.Width(), c.decodes ? 64 : 3);
  }
}

// A level's picture in a set's folder is read as it lies there: a link is refused whatever it
// leads to, a pipe is refused without waiting for a writer, and everything else gives the words
// the followed read gives.
TEST_F(PictureTest, JpegLoadingWithoutLinksReadsTheFileAsItLies) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(dir.filePath("real.jpg"), "JPEG", 90));
  ASSERT_TRUE(picture.save(dir.filePath("disguised.jpg"), "BMP"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
  std::filesystem::create_symlink(PathOf("real.jpg"), PathOf("link.jpg"));
  std::filesystem::create_symlink(PathOf("gone.jpg"), PathOf("dangling.jpg"));
  ASSERT_EQ(::mkfifo(PathOf("pipe.jpg").c_str(), 0600), 0);

  struct Case {
    const char* name;
    std::string path;
    const char* reason;          // "" when it loads
    const char* followedReason;  // the same file read through any link; nullptr: not tried
  };
  const Case cases[] = {
      {"a JPEG", PathOf("real.jpg"), "", ""},
      {"a link to that JPEG", PathOf("link.jpg"), "a symbolic link, not followed", ""},
      {"a link leading nowhere", PathOf("dangling.jpg"), "a symbolic link, not followed", "file not found"},
      {"a named pipe", PathOf("pipe.jpg"), "not a regular file", nullptr},
      {"BMP named .jpg", PathOf("disguised.jpg"), "not a JPEG picture", "not a JPEG picture"},
      {"empty file", WriteBytes("empty.jpg", ""), "not a JPEG picture", "not a JPEG picture"},
      {"JPEG cut after its header", WriteBytes("cut.jpg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)),
       "not a picture this program can read", "not a picture this program can read"},
      {"missing file", PathOf("grid9.jpg"), "file not found", "file not found"},
      {"empty path", "", "file not found", "file not found"},
      {"folder", PathOf("folder.jpg"), "a folder, not a picture file", "a folder, not a picture file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap out(5, 4, 0x00123456);
    std::string error;
    const bool loads = *c.reason == '\0';
    EXPECT_EQ(LoadJpegPicture(c.path, out, error, Links::NotFollowed), loads) << error;
    if (loads) {
      EXPECT_EQ(out.Width(), 8);
      EXPECT_NEAR(static_cast<int>(out.GetPixel(4, 4) & 0xFF), 255, 6);
    } else {
      EXPECT_EQ(error, c.reason);
      EXPECT_EQ(out.Pixels(), std::vector<Pixel>(20, 0x00123456));
    }
    if (c.followedReason == nullptr) continue;
    Bitmap followed(5, 4, 0x00123456);
    std::string followedError;
    EXPECT_EQ(LoadJpegPicture(c.path, followed, followedError, Links::Follow), *c.followedReason == '\0');
    EXPECT_EQ(followedError, c.followedReason);
  }
}

}  // namespace
