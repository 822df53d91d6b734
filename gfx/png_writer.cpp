#include "gfx/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace gfx {
namespace {

constexpr std::size_t kWindow = 32768;         // deflate's history: what a band is primed with
constexpr std::size_t kIdatChunk = 1u << 20;   // bytes of compressed data per IDAT chunk
constexpr std::size_t kMinBandBytes = 1u << 18;

// Magnitude of a filtered byte read as signed: small residues cost little.
inline unsigned Magnitude(std::uint8_t v) { return v < 128 ? v : 256u - v; }

// Written with selects rather than branches, so the row loop vectorises.
inline int Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - c - c);
    const int bc = pb <= pc ? b : c;
    return pa <= pb && pa <= pc ? a : bc;
}

// One picture row as R,G,B bytes.
void ToRgb(const Bitmap24& picture, int y, std::uint8_t* out) {
    const std::uint8_t* bgr = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, bgr += 3, out += 3) {
        out[0] = bgr[2];
        out[1] = bgr[1];
        out[2] = bgr[0];
    }
}

// Filters rows [first, last) into `out` (a filter byte and the row, for each row). All five
// filters are computed in one pass; the row keeps the one with the smallest sum of magnitudes.
void FilterRows(const Bitmap24& picture, int first, int last, std::uint8_t* out) {
    const std::size_t n = static_cast<std::size_t>(picture.Width()) * 3;
    std::vector<std::uint8_t> prev(n, 0), cur(n);
    std::vector<std::uint8_t> trial[5];
    for (auto& t : trial) t.resize(n);
    if (first > 0) ToRgb(picture, first - 1, prev.data());
    for (int y = first; y < last; ++y, out += n + 1) {
        ToRgb(picture, y, cur.data());
        unsigned cost[5] = {0, 0, 0, 0, 0};
        std::uint8_t* t0 = trial[0].data();
        std::uint8_t* t1 = trial[1].data();
        std::uint8_t* t2 = trial[2].data();
        std::uint8_t* t3 = trial[3].data();
        std::uint8_t* t4 = trial[4].data();
        // The first pixel has no left neighbour; the loop over the rest has no branches.
        auto filterAt = [&](std::size_t i, int a, int c) {
            const int x = cur[i], b = prev[i];
            t0[i] = static_cast<std::uint8_t>(x);
            t1[i] = static_cast<std::uint8_t>(x - a);
            t2[i] = static_cast<std::uint8_t>(x - b);
            t3[i] = static_cast<std::uint8_t>(x - ((a + b) >> 1));
            t4[i] = static_cast<std::uint8_t>(x - Paeth(a, b, c));
        };
        for (std::size_t i = 0; i < 3 && i < n; ++i) filterAt(i, 0, 0);
        for (std::size_t i = 3; i < n; ++i) filterAt(i, cur[i - 3], prev[i - 3]);
        for (std::size_t i = 0; i < n; ++i) {
            cost[0] += Magnitude(t0[i]);
            cost[1] += Magnitude(t1[i]);
            cost[2] += Magnitude(t2[i]);
            cost[3] += Magnitude(t3[i]);
            cost[4] += Magnitude(t4[i]);
        }
        std::uint8_t best = 0;
        for (std::uint8_t f = 1; f < 5; ++f)
            if (cost[f] < cost[best]) best = f;
        out[0] = best;
        std::memcpy(out + 1, trial[best].data(), n);
        std::swap(prev, cur);
    }
}

struct Band {
    std::size_t begin = 0, end = 0;  // byte range of the filtered data
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;
    bool ok = false;
};

// Raw deflate of one band, primed with the window before it; every band but the last ends
// with a sync flush (byte-aligned, not final) so the next band's blocks follow on directly.
void DeflateBand(const std::uint8_t* filtered, Band& band, bool last, int level) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 9, Z_FILTERED) != Z_OK) return;
    const std::size_t primeFrom = band.begin > kWindow ? band.begin - kWindow : 0;
    if (band.begin > primeFrom &&
        deflateSetDictionary(&z, filtered + primeFrom, static_cast<uInt>(band.begin - primeFrom)) != Z_OK) {
        deflateEnd(&z);
        return;
    }
    const std::size_t size = band.end - band.begin;
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(size)) + 64);
    z.next_in = const_cast<Bytef*>(filtered + band.begin);
    z.avail_in = static_cast<uInt>(size);
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
        z.next_out = band.deflated.data() + z.total_out;
        z.avail_out = static_cast<uInt>(band.deflated.size() - z.total_out);
        const int result = deflate(&z, flush);
        if (last ? result == Z_STREAM_END : (result == Z_OK && z.avail_in == 0 && z.avail_out > 0)) {
            band.ok = true;
            break;
        }
        if (result != Z_OK && result != Z_BUF_ERROR) break;
        band.deflated.resize(band.deflated.size() * 2);  // the bound was not enough: more room
    }
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
    band.adler = adler32(1, filtered + band.begin, static_cast<uInt>(size));
}

void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t size) {
    PutBe32(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(size + 4));
    PutBe32(out, static_cast<std::uint32_t>(crc));
}

// Runs fn(i) for i in [0, count) on up to `count` threads (the caller's among them).
template <typename Fn>
void Parallel(int count, Fn fn) {
    std::vector<std::thread> helpers;
    for (int i = 1; i < count; ++i) helpers.emplace_back(fn, i);
    fn(0);
    for (std::thread& t : helpers) t.join();
}

}  // namespace

std::vector<std::uint8_t> FilterPngRows(const Bitmap24& picture) {
    std::vector<std::uint8_t> filtered((static_cast<std::size_t>(picture.Width()) * 3 + 1) *
                                       static_cast<std::size_t>(picture.Height()));
    FilterRows(picture, 0, picture.Height(), filtered.data());
    return filtered;
}

std::vector<std::uint8_t> EncodePng(const Bitmap24& picture, const PngOptions& options) {
    if (picture.IsEmpty()) throw std::runtime_error("An empty picture cannot be stored as PNG");
    const int width = picture.Width(), height = picture.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3 + 1;
    const std::size_t total = rowBytes * static_cast<std::size_t>(height);

    int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::max(1, std::min({threads, 16, height, static_cast<int>(total / kMinBandBytes) + 1}));
    const int level = std::clamp(options.level, 1, 9);

    std::vector<std::uint8_t> filtered(total);
    std::vector<Band> bands(static_cast<std::size_t>(threads));
    std::vector<int> firstRow(static_cast<std::size_t>(threads) + 1);
    for (int i = 0; i <= threads; ++i) firstRow[static_cast<std::size_t>(i)] = static_cast<int>(static_cast<long long>(height) * i / threads);
    for (int i = 0; i < threads; ++i) {
        bands[static_cast<std::size_t>(i)].begin = rowBytes * static_cast<std::size_t>(firstRow[static_cast<std::size_t>(i)]);
        bands[static_cast<std::size_t>(i)].end = rowBytes * static_cast<std::size_t>(firstRow[static_cast<std::size_t>(i) + 1]);
    }
    // Filtering first, for all bands: a band's deflate is primed with the filtered bytes before it.
    Parallel(threads, [&](int i) {
        const std::size_t b = static_cast<std::size_t>(i);
        FilterRows(picture, firstRow[b], firstRow[b + 1], filtered.data() + bands[b].begin);
    });
    Parallel(threads, [&](int i) {
        DeflateBand(filtered.data(), bands[static_cast<std::size_t>(i)], i == threads - 1, level);
    });

    std::vector<std::uint8_t> stream;
    std::size_t deflatedSize = 0;
    for (const Band& band : bands) {
        if (!band.ok) throw std::runtime_error("The PNG compressor failed");
        deflatedSize += band.deflated.size();
    }
    stream.reserve(deflatedSize + 6);
    // zlib header: 32 KiB window, deflate; the level hint matches the level used.
    const std::uint8_t flags = level == 1 ? 0x01 : level <= 5 ? 0x5E : level == 6 ? 0x9C : 0xDA;
    stream.push_back(0x78);
    stream.push_back(flags);
    uLong adler = 1;
    for (const Band& band : bands) {
        stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.end - band.begin));
    }
    PutBe32(stream, static_cast<std::uint32_t>(adler));

    std::vector<std::uint8_t> png;
    png.reserve(stream.size() + 64 + 12 * (stream.size() / kIdatChunk + 1));
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.insert(png.end(), kSignature, kSignature + 8);
    std::vector<std::uint8_t> header;
    PutBe32(header, static_cast<std::uint32_t>(width));
    PutBe32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header.data(), header.size());
    for (std::size_t at = 0; at < stream.size(); at += kIdatChunk)
        PutChunk(png, "IDAT", stream.data() + at, std::min(kIdatChunk, stream.size() - at));
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace gfx
