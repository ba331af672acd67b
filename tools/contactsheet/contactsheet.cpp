// contactsheet OUT.png COLUMNS WIDTH IN.png...
//
// Lays the pictures out as thumbnails WIDTH pixels wide (the height keeps
// each picture's proportions; a row is as high as its highest), COLUMNS to a
// row, in the order given, with a gap between them, on one PNG. A picture
// that cannot be read is a grey tile and a line on standard error (exit
// status 1 once the sheet is written); bad arguments: one line, status 2.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kGap = 8;
constexpr int kMaxColumns = 64;
constexpr int kMaxWidth = 4096;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // the thumbnail
};

bool Number(const char* text, int lo, int hi, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

// A box filter down (or nearest up) to `width` pixels wide.
Picture Thumbnail(const uint8_t* rgb, int w, int h, int width) {
    Picture t;
    t.width = width;
    t.height = std::max(1, int(int64_t(h) * width / w));
    t.rgb.assign(size_t(t.width) * size_t(t.height) * 3, 0);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const int x0 = int(int64_t(x) * w / t.width), x1 = std::max(x0 + 1, int(int64_t(x + 1) * w / t.width));
            const int y0 = int(int64_t(y) * h / t.height), y1 = std::max(y0 + 1, int(int64_t(y + 1) * h / t.height));
            uint64_t sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 3; ++c) sum[c] += rgb[(size_t(sy) * size_t(w) + size_t(sx)) * 3 + size_t(c)];
            const uint64_t n = uint64_t(x1 - x0) * uint64_t(y1 - y0);
            for (int c = 0; c < 3; ++c)
                t.rgb[(size_t(y) * size_t(t.width) + size_t(x)) * 3 + size_t(c)] = uint8_t(sum[c] / n);
        }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    int columns = 0, width = 0;
    if (argc < 5 || !Number(argv[2], 1, kMaxColumns, columns) || !Number(argv[3], 16, kMaxWidth, width)) {
        std::fprintf(stderr, "usage: contactsheet OUT.png COLUMNS(1-%d) WIDTH(16-%d) IN.png...\n", kMaxColumns,
                     kMaxWidth);
        return 2;
    }
    std::vector<Picture> pictures;
    bool missing = false;
    for (int i = 4; i < argc; ++i) {
        int w = 0, h = 0, n = 0;
        uint8_t* data = stbi_load(argv[i], &w, &h, &n, 3);
        if (!data) {
            std::fprintf(stderr, "contactsheet: cannot read %s: %s\n", argv[i], stbi_failure_reason());
            missing = true;
            Picture grey;
            grey.width = width;
            grey.height = width * 9 / 16;
            grey.rgb.assign(size_t(grey.width) * size_t(grey.height) * 3, 96);
            pictures.push_back(std::move(grey));
            continue;
        }
        pictures.push_back(Thumbnail(data, w, h, width));
        stbi_image_free(data);
    }
    const int count = int(pictures.size());
    const int cols = std::min(columns, count), rows = (count + cols - 1) / cols;
    std::vector<int> rowHeight(size_t(rows), 0);
    for (int i = 0; i < count; ++i)
        rowHeight[size_t(i / cols)] = std::max(rowHeight[size_t(i / cols)], pictures[size_t(i)].height);
    const int sheetW = kGap + cols * (width + kGap);
    int sheetH = kGap;
    for (int h : rowHeight) sheetH += h + kGap;
    std::vector<uint8_t> sheet(size_t(sheetW) * size_t(sheetH) * 3, 32);
    int top = kGap;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols && r * cols + c < count; ++c) {
            const Picture& p = pictures[size_t(r * cols + c)];
            const int left = kGap + c * (width + kGap);
            for (int y = 0; y < p.height; ++y)
                std::copy_n(&p.rgb[size_t(y) * size_t(p.width) * 3], size_t(p.width) * 3,
                            &sheet[(size_t(top + y) * size_t(sheetW) + size_t(left)) * 3]);
        }
        top += rowHeight[size_t(r)] + kGap;
    }
    if (!stbi_write_png(argv[1], sheetW, sheetH, 3, sheet.data(), sheetW * 3)) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return missing ? 1 : 0;
}
