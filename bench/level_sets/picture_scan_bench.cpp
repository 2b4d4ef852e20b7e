// What a JPEG's scans cost to decode, and what the scan budget saves: an ordinary level picture
// (640 x 447, baseline and progressive), the same picture with its last scan repeated up to the
// budget and far past it, through DecodePicture (which counts the scans first) and through Qt's
// reader alone (what decoding cost before the count), and a large progressive frame.
//
//   picture_scan_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <string>

#include "jpeg_scans.h"
#include "platform/picture.h"

using namespace munchy;

namespace {

const std::string& Progressive() {
  static const std::string bytes = testing::EncodeJpeg(testing::DetailedPicture(640, 447), true);
  return bytes;
}

// The level picture with `scans` scans in all.
std::string WithScans(int scans) {
  return testing::RepeatLastScan(Progressive(), scans - testing::CountScanMarkers(Progressive()));
}

void Decode(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    platform::Bitmap out;
    std::string error;
    benchmark::DoNotOptimize(platform::DecodePicture(bytes, out, error));
  }
  state.counters["kB"] = static_cast<double>(bytes.size()) / 1000.0;
}

void QtReaderAlone(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    benchmark::DoNotOptimize(reader.read());
  }
  state.counters["kB"] = static_cast<double>(bytes.size()) / 1000.0;
}

void BM_Baseline(benchmark::State& state) {
  static const std::string bytes = testing::EncodeJpeg(testing::DetailedPicture(640, 447), false);
  Decode(state, bytes);
}
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);

void BM_Progressive(benchmark::State& state) { Decode(state, Progressive()); }
BENCHMARK(BM_Progressive)->Unit(benchmark::kMillisecond);

void BM_ProgressiveAtTheBudget(benchmark::State& state) {
  static const std::string bytes = WithScans(platform::kMostJpegScans);
  Decode(state, bytes);
}
BENCHMARK(BM_ProgressiveAtTheBudget)->Unit(benchmark::kMillisecond);

void BM_ScanBombRefused(benchmark::State& state) {
  static const std::string bytes = WithScans(4000);
  Decode(state, bytes);
}
BENCHMARK(BM_ScanBombRefused)->Unit(benchmark::kMillisecond);

void BM_ScanBombQtReaderAlone(benchmark::State& state) {
  static const std::string bytes = WithScans(4000);
  QtReaderAlone(state, bytes);
}
BENCHMARK(BM_ScanBombQtReaderAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

// The largest frame the budget lets through, progressive, at the scan budget.
void BM_LargestFrameAtTheBudget(benchmark::State& state) {
  static const std::string bytes = [] {
    const int side = platform::kMostPictureSide;
    const std::string jpeg = testing::EncodeJpeg(testing::DetailedPicture(side, side), true);
    return testing::RepeatLastScan(jpeg, platform::kMostJpegScans - testing::CountScanMarkers(jpeg));
  }();
  Decode(state, bytes);
}
BENCHMARK(BM_LargestFrameAtTheBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
