// png_encode_bench PICTURE.bmp [RUNS]
// Time and size of the PNG writer on one picture at each zlib level, on one band and on
// every core; with libdeflate present, its one-shot zlib compression of the same filtered
// data beside it (the alternative compressor, measured so the choice stays an informed one).
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <algorithm>

#include "gfx/bmp_file.h"
#include "gfx/png_writer.h"
#ifdef HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

namespace {

// Median wall time and median processor time (all threads) in milliseconds; the processor
// time stays meaningful on a machine busy with other work.
struct Times { double wall, cpu; };

template <typename F>
Times Median(int runs, F f) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const auto a = std::chrono::steady_clock::now();
        const std::clock_t c = std::clock();
        f();
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - c) / CLOCKS_PER_SEC);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_encode_bench PICTURE.bmp [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const gfx::Bitmap24 picture = gfx::ReadBmpFile(argv[1]);
    std::printf("%dx%d, median of %d runs\n", picture.Width(), picture.Height(), runs);
    for (int threads : {1, 0}) {
        for (int level = 1; level <= 9; ++level) {
            size_t bytes = 0;
            const Times t = Median(runs, [&] { bytes = gfx::EncodePng(picture, {.level = level, .threads = threads}).size(); });
            std::printf("zlib level %d, %s: %7.1f ms wall %7.1f ms processor %9zu bytes\n", level,
                        threads ? "one band " : "all cores", t.wall, t.cpu, bytes);
        }
    }
#ifdef HAVE_LIBDEFLATE
    // libdeflate on the writer's own filtered rows, so the sizes compare like for like.
    const std::vector<std::uint8_t> raw = gfx::FilterPngRows(picture);
    std::vector<unsigned char> out(raw.size() + raw.size() / 8 + 1024);
    for (int level = 1; level <= 9; ++level) {
        libdeflate_compressor* c = libdeflate_alloc_compressor(level);
        size_t bytes = 0;
        const Times t = Median(runs, [&] { bytes = libdeflate_zlib_compress(c, raw.data(), raw.size(), out.data(), out.size()); });
        libdeflate_free_compressor(c);
        std::printf("libdeflate level %d, one thread: %7.1f ms wall %7.1f ms processor %9zu bytes\n",
                    level, t.wall, t.cpu, bytes);
    }
#endif
    return 0;
}
