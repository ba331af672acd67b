// Textures: pixels, formats, Apply, and PNG / JPEG decoding and encoding.
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "engine/io/Assets.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

bool SameWithin(Color32 a, Color32 b, int tol = 0) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

// A 3 x 2 RGBA texture: bottom row red, green, blue; top row white, black
// half transparent, clear.
std::shared_ptr<Texture2D> Sample() {
    auto t = std::make_shared<Texture2D>(3, 2);
    std::vector<Color32> px = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                               {255, 255, 255, 255}, {0, 0, 0, 128},   {0, 0, 0, 0}};
    t->SetPixels32(px);
    t->Apply();
    return t;
}

// Big-endian 32-bit.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}

}  // namespace

TEST(Texture2D, NewTextureIsTransparentBlackAndSizesAreChecked) {
    test::LogCapture log;
    auto t = Texture2D::Create(4, 2);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 2);
    EXPECT_TRUE(SameWithin(Color32(t->GetPixel(3, 1)), Color32(0, 0, 0, 0)));
    EXPECT_FALSE(Texture2D::Create(0, 4));
    EXPECT_FALSE(Texture2D::Create(4, Texture2D::kMaxSize + 1));
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_THROW(Texture2D(-1, 1), std::invalid_argument);
    Assets::Destroy(t.get());
}

TEST(Texture2D, GetPixelWrapsOrClampsOutOfRange) {
    auto t = Sample();
    struct Case {
        TextureWrapMode mode;
        int x, y;
        Color32 want;
    };
    const Case cases[] = {
        {TextureWrapMode::Repeat, 3, 0, {255, 0, 0, 255}},   // x 3 -> 0
        {TextureWrapMode::Repeat, -1, 0, {0, 0, 255, 255}},  // x -1 -> 2
        {TextureWrapMode::Repeat, 0, 2, {255, 0, 0, 255}},   // y 2 -> 0
        {TextureWrapMode::Clamp, 7, 0, {0, 0, 255, 255}},   {TextureWrapMode::Clamp, -5, 9, {255, 255, 255, 255}},
    };
    for (const Case& k : cases) {
        t->SetWrapMode(k.mode);
        EXPECT_TRUE(SameWithin(Color32(t->GetPixel(k.x, k.y)), k.want)) << k.x << "," << k.y;
    }
}

TEST(Texture2D, FormatsDecideWhatAWriteKeeps) {
    Texture2D alpha(1, 1, TextureFormat::Alpha8), rgb(1, 1, TextureFormat::RGB24), rgba(1, 1, TextureFormat::RGBA32);
    Color c(0.2f, 0.4f, 0.6f, 0.5f);
    alpha.SetPixel(0, 0, c);
    rgb.SetPixel(0, 0, c);
    rgba.SetPixel(0, 0, c);
    EXPECT_TRUE(SameWithin(Color32(alpha.GetPixel(0, 0)), Color32(255, 255, 255, 127)));  // white with the alpha
    EXPECT_TRUE(SameWithin(Color32(rgb.GetPixel(0, 0)), Color32(51, 102, 153, 255)));     // opaque
    EXPECT_TRUE(SameWithin(Color32(rgba.GetPixel(0, 0)), Color32(51, 102, 153, 127)));
    std::vector<Color32> bytes = {{1, 2, 3, 4}};
    rgba.SetPixels32(bytes);
    EXPECT_TRUE(SameWithin(rgba.GetPixels32()[0], Color32(1, 2, 3, 4)));  // bytes kept exactly
}

TEST(Texture2D, BlocksAndWrongSizesAreRefused) {
    test::LogCapture log;
    Texture2D t(4, 4);
    std::vector<Color> block(4, Color::red);
    t.SetPixels(1, 1, 2, 2, block);
    EXPECT_TRUE(SameWithin(Color32(t.GetPixel(2, 2)), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(SameWithin(Color32(t.GetPixel(3, 3)), Color32(0, 0, 0, 0)));
    auto got = t.GetPixels(1, 1, 2, 2);
    ASSERT_EQ(got.size(), 4u);
    t.SetPixels(3, 3, 2, 2, block);  // sticks out
    std::vector<Color> three(3, Color::blue);
    t.SetPixels(0, 0, 2, 2, three);  // wrong count
    std::vector<Color32> few(5);
    t.SetPixels32(few);
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(SameWithin(Color32(t.GetPixel(0, 0)), Color32(0, 0, 0, 0)));
    EXPECT_TRUE(t.GetPixels(2, 2, 3, 3).empty());
}

TEST(Texture2D, BilinearReadBlendsNeighbours) {
    auto t = Sample();
    t->SetWrapMode(TextureWrapMode::Clamp);
    // Between the red and green texel centres of the bottom row.
    Color c = t->GetPixelBilinear(1.0f / 3.0f, 0.25f);
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
}

TEST(Texture2D, PngRoundTripKeepsPixelsAndOrientation) {
    auto t = Sample();
    std::vector<uint8_t> png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.format(), TextureFormat::RGBA32);
    auto a = t->GetPixels32(), b = back.GetPixels32();
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(SameWithin(a[i], b[i])) << i;
    // LoadImage applies: the renderer sees the same pixels.
    EXPECT_TRUE(SameWithin(back.appliedPixels()[3], Color32(255, 255, 255, 255)));
}

// A picture replaced whole: the rows given become the texture's pixels,
// written and applied, without a copy; the earlier ones are gone, and a
// count that does not fit the size changes nothing.
// A frame's PNG (the screenshots): the pixels without their alpha, top row
// first, each row unfiltered (its filter byte 0 in the inflated stream),
// for frames of a few sizes, one wider than the compressor's window.
TEST(FrameBuffer, PngHoldsThePixelsInUnfilteredRows) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{1136, 4}}) {
        FrameBuffer fb(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                fb.pixels()[size_t(y) * size_t(w) + size_t(x)] =
                    Color32(uint8_t(x * 7 + y), uint8_t(x / 3), uint8_t(200 - y * 30), uint8_t(x % 2 ? 0 : 255));
        const std::vector<uint8_t> png = fb.EncodePNG();
        auto t = Texture2D::FromImageBytes(png, "frame");
        ASSERT_TRUE(t) << w << " x " << h;
        EXPECT_EQ(t->format(), TextureFormat::RGB24);
        ASSERT_EQ(t->width(), w);
        ASSERT_EQ(t->height(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color32 want = fb.pixels()[size_t(y) * size_t(w) + size_t(x)];
                want.a = 255;
                ASSERT_TRUE(SameWithin(Color32(t->GetPixel(x, h - 1 - y)), want))
                    << w << " x " << h << " at " << x << ", " << y;
            }
        // The stream's rows: after the IHDR chunk comes IDAT; each row
        // inflated starts with filter 0.
        const size_t idat = size_t(8 + 12 + 13);
        ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
        const uLong packed = (uLong(png[idat]) << 24) | (uLong(png[idat + 1]) << 16) | (uLong(png[idat + 2]) << 8) |
                             uLong(png[idat + 3]);
        std::vector<uint8_t> raw(size_t(w * 3 + 1) * size_t(h));
        uLongf rawSize = uLongf(raw.size());
        ASSERT_EQ(uncompress(raw.data(), &rawSize, png.data() + idat + 8, packed), Z_OK);
        ASSERT_EQ(rawSize, raw.size());
        for (int y = 0; y < h; ++y) EXPECT_EQ(raw[size_t(w * 3 + 1) * size_t(y)], 0) << "row " << y;
    }
}

TEST(Texture2D, ApplyPixels32TakesTheRowsOverAtTheirNewSize) {
    auto t = Sample();
    const uint32_t version = t->version();
    std::vector<Color32> rows = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    const Color32* given = rows.data();
    ASSERT_TRUE(t->ApplyPixels32(1, 4, std::move(rows)));
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->height(), 4);
    EXPECT_EQ(t->format(), TextureFormat::RGBA32);
    EXPECT_GT(t->version(), version);
    EXPECT_EQ(t->appliedPixels(), given);
    EXPECT_TRUE(SameWithin(Color32(t->GetPixel(0, 3)), Color32(13, 14, 15, 16)));
    t->SetPixel(0, 0, Color::white);  // a later write leaves the applied picture as it was
    EXPECT_TRUE(SameWithin(t->appliedPixels()[0], Color32(1, 2, 3, 4)));
    test::LogCapture log;
    EXPECT_FALSE(t->ApplyPixels32(2, 2, std::vector<Color32>(3)));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(t->width(), 1);
    EXPECT_TRUE(SameWithin(t->appliedPixels()[3], Color32(13, 14, 15, 16)));
}

TEST(Texture2D, DecodedImageTopRowIsTheTextureTop) {
    // A 1 x 2 image written top row red, bottom row blue.
    Color32 rows[2] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    std::vector<uint8_t> png = image::EncodePNG(rows, 1, 2, 1, 3);
    auto t = Texture2D::FromImageBytes(png, "two");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->format(), TextureFormat::RGB24);
    EXPECT_TRUE(SameWithin(Color32(t->GetPixel(0, 1)), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(SameWithin(Color32(t->GetPixel(0, 0)), Color32(0, 0, 255, 255)));
    EXPECT_EQ(t->name(), "two");
    // Odd and even heights, two pixels a row: each row lands where it
    // belongs, the middle one of an odd height included, on first decode
    // and on a decode of dropped pixels.
    for (int h : {1, 3, 4}) {
        std::vector<Color32> top;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 2; ++x) top.push_back(Color32(uint8_t(40 * y), uint8_t(x * 200), 7, 255));
        std::vector<uint8_t> file = image::EncodePNG(top.data(), 2, h, 2, 4);
        auto d = Texture2D::FromImageBytes(file, "rows");
        ASSERT_TRUE(d);
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < 2; ++x)
                    EXPECT_TRUE(SameWithin(Color32(d->GetPixel(x, h - 1 - y)), top[size_t(y) * 2 + size_t(x)]))
                        << "height " << h << ", pass " << pass << ", row " << y << ", column " << x;
            d->DropRestorablePixels();
        }
    }
}

TEST(Texture2D, JpegDecodesCloseToTheOriginal) {
    Texture2D src(16, 16, TextureFormat::RGB24);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) src.SetPixel(x, y, x < 8 ? Color(0.8f, 0.2f, 0.1f) : Color(0.1f, 0.3f, 0.9f));
    std::vector<uint8_t> jpg = src.EncodeToJPG(95);
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(jpg));
    EXPECT_EQ(back.format(), TextureFormat::RGB24);
    EXPECT_TRUE(SameWithin(Color32(back.GetPixel(2, 3)), Color32(204, 51, 25, 255), 12));
    EXPECT_TRUE(SameWithin(Color32(back.GetPixel(13, 12)), Color32(25, 76, 229, 255), 12));
}

// Inputs the image fuzzer found: each is refused with a reason, not decoded.
TEST(Texture2D, FuzzerFindingsAreRefused) {
    test::LogCapture log;
    for (const char* name : {"jpeg-huffman-counts-over-256", "jpeg-huffman-counts-cut-by-the-end"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(CLIENT_TEST_SOURCE_DIR) + "/fuzz_regressions/image/" + name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        std::string error;
        EXPECT_EQ(Texture2D::FromImageBytes(bytes, "x", &error), nullptr);
        EXPECT_NE(error.find("Huffman"), std::string::npos) << error;
    }
}

TEST(Texture2D, BadOrHugeImagesLeaveTheTextureAlone) {
    test::LogCapture log;
    Texture2D t(2, 2);
    t.SetPixel(0, 0, Color::green);
    t.Apply();
    std::vector<uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_FALSE(t.LoadImage(junk));
    EXPECT_FALSE(t.LoadImage({}));
    // A PNG header announcing 9000 x 10 pixels is refused before decoding.
    std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Put32(huge, 13);
    huge.insert(huge.end(), {'I', 'H', 'D', 'R'});
    Put32(huge, 9000);
    Put32(huge, 10);
    huge.insert(huge.end(), {8, 6, 0, 0, 0});
    Put32(huge, 0);  // checksum, not looked at before the size
    std::string error;
    EXPECT_EQ(Texture2D::FromImageBytes(huge, "x", &error), nullptr);
    EXPECT_NE(error.find("exceeds"), std::string::npos) << error;
    EXPECT_FALSE(t.LoadImage(huge));
    EXPECT_EQ(t.width(), 2);
    EXPECT_TRUE(SameWithin(Color32(t.GetPixel(0, 0)), Color32(0, 255, 0, 255)));
    EXPECT_EQ(log.Count(LogType::Error), 3);
}

TEST(Texture2D, ResizeClearsAndCountsAsANewVersion) {
    Texture2D t(2, 2);
    t.SetPixel(1, 1, Color::white);
    t.Apply();
    uint32_t v = t.version();
    ASSERT_TRUE(t.Resize(5, 3));
    EXPECT_EQ(t.width(), 5);
    EXPECT_GT(t.version(), v);
    EXPECT_TRUE(SameWithin(Color32(t.GetPixel(1, 1)), Color32(0, 0, 0, 0)));
    EXPECT_FALSE(t.Resize(0, 3));
    EXPECT_EQ(t.width(), 5);
}

// A renderer with its own copy lets a decoded texture drop its pixels: every
// read gives them back as decoded, without a new version (nothing to upload
// again); a texture written since, or made in code, keeps its pixels.
TEST(Texture2D, DroppedPixelsOfADecodedImageComeBackOnRead) {
    auto source = Sample();
    const std::vector<uint8_t> png = source->EncodeToPNG();
    const std::vector<Color32> expected = source->GetPixels32();
    struct Read {
        const char* what;
        std::function<std::vector<Color32>(Texture2D&)> read;
    };
    const Read reads[] = {
        {"applied pixels", [](Texture2D& t) { return std::vector<Color32>(t.appliedPixels(), t.appliedPixels() + 6); }},
        {"GetPixels32", [](Texture2D& t) { return t.GetPixels32(); }},
        {"GetPixel",
         [](Texture2D& t) {
             std::vector<Color32> out;
             for (int y = 0; y < 2; ++y)
                 for (int x = 0; x < 3; ++x) out.push_back(Color32(t.GetPixel(x, y)));
             return out;
         }},
    };
    for (const Read& r : reads) {
        auto t = Texture2D::FromImageBytes(png, "decoded");
        ASSERT_TRUE(t);
        const uint32_t version = t->version();
        t->DropRestorablePixels();
        EXPECT_TRUE(t->pixelsDropped()) << r.what;
        EXPECT_TRUE(t->hasAppliedPixels()) << r.what;
        std::vector<Color32> got = r.read(*t);
        ASSERT_EQ(got.size(), expected.size()) << r.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(SameWithin(got[i], expected[i])) << r.what << " " << i;
        EXPECT_FALSE(t->pixelsDropped()) << r.what;
        EXPECT_EQ(t->version(), version) << r.what;
    }
    // Written after the drop: the write lands on the decoded pixels, and
    // from then on they are the texture's own.
    auto written = Texture2D::FromImageBytes(png, "written");
    written->DropRestorablePixels();
    written->SetPixel(0, 0, Color::white);
    written->Apply();
    written->DropRestorablePixels();
    EXPECT_FALSE(written->pixelsDropped());
    EXPECT_TRUE(SameWithin(Color32(written->GetPixel(0, 0)), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(SameWithin(Color32(written->GetPixel(1, 0)), expected[1]));
    // Made in code: nothing to decode again from.
    auto own = Sample();
    own->DropRestorablePixels();
    EXPECT_FALSE(own->pixelsDropped());
    EXPECT_NE(own->appliedPixels(), nullptr);
}

// With a renderer that keeps its own copies drawing, a decoded texture holds
// only its file until its pixels are first read, and reads them as decoded;
// the bytes are still decoded as it is made, so a damaged file fails there.
TEST(Texture2D, WithoutKeptPixelsADecodedImageWaitsForItsFirstReadHoldingItsFile) {
    struct Restore {
        ~Restore() { Texture2D::SetKeepDecodedPixels(true); }
    } restore;
    const std::vector<uint8_t> png = Sample()->EncodeToPNG();
    const std::vector<Color32> expected = Sample()->GetPixels32();
    ASSERT_TRUE(Texture2D::KeepDecodedPixels());
    auto kept = Texture2D::FromImageBytes(png, "kept");
    EXPECT_FALSE(kept->pixelsDropped());
    // Gone, so that the next one decodes the file rather than share its pixels.
    kept.reset();

    Texture2D::SetKeepDecodedPixels(false);
    auto waiting = Texture2D::FromImageBytes(png, "waiting");
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->pixelsDropped());
    EXPECT_TRUE(waiting->hasAppliedPixels());
    EXPECT_EQ(waiting->width(), 3);
    EXPECT_EQ(waiting->format(), TextureFormat::RGBA32);
    const std::vector<Color32> got = waiting->GetPixels32();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(SameWithin(got[i], expected[i])) << i;

    // The image data cut short after its header: the header reads, the
    // pixels do not, and the load fails as it does with kept pixels.
    test::LogCapture log;
    const std::vector<uint8_t> cut(png.begin(), png.begin() + std::ptrdiff_t(png.size() - 20));
    std::string error;
    EXPECT_EQ(Texture2D::FromImageBytes(cut, "cut", &error), nullptr);
    EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
}

// Two textures of one image file hold its pixels once; a write to either
// makes its pixels its own and leaves the other as decoded.
TEST(Texture2D, TexturesOfTheSameImageShareTheirPixelsUntilOneIsWritten) {
    const std::vector<uint8_t> png = Sample()->EncodeToPNG();
    auto first = Texture2D::FromImageBytes(png, "first");
    auto second = Texture2D::FromImageBytes(png, "second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->name(), "second");
    EXPECT_EQ(second->width(), 3);
    EXPECT_EQ(second->format(), TextureFormat::RGBA32);
    EXPECT_EQ(first->appliedPixels(), second->appliedPixels());
    const std::vector<Color32> decoded = first->GetPixels32();
    second->SetPixel(0, 0, Color::white);
    second->Apply();
    EXPECT_NE(first->appliedPixels(), second->appliedPixels());
    EXPECT_TRUE(SameWithin(Color32(second->GetPixel(0, 0)), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(SameWithin(first->GetPixels32()[0], decoded[0]));
    // The written one is no longer that image: a third shares the first's.
    auto third = Texture2D::FromImageBytes(png, "third");
    EXPECT_EQ(third->appliedPixels(), first->appliedPixels());
    // One whose pixels are dropped gives the next its dropped state, and
    // both decode again on a read.
    first->DropRestorablePixels();
    third->DropRestorablePixels();
    auto fourth = Texture2D::FromImageBytes(png, "fourth");
    EXPECT_TRUE(fourth->pixelsDropped());
    EXPECT_TRUE(SameWithin(fourth->GetPixels32()[5], decoded[5]));
}

namespace {

// A PNG of 8-bit RGB or RGBA rows (top first), each row filtered by the
// filter `filterOf(row)` names (0-4; another value is written as it is),
// its zlib stream cut into `pieces` IDAT chunks with a text chunk between
// the first two; `mend` edits the inflated rows or the file before they
// are packed / returned (for broken files).
struct PngRecipe {
    int width = 1, height = 1, channels = 4;
    std::vector<uint8_t> rows;  // width * channels bytes a row
    std::function<int(int)> filterOf = [](int) { return 0; };
    int pieces = 1;
    size_t keepStreamBytes = SIZE_MAX;  // cut the zlib stream short
    std::vector<uint8_t> afterStream;   // bytes packed after the stream, in the last IDAT
    std::vector<std::pair<std::string, std::vector<uint8_t>>> beforeData;  // chunks before the first IDAT
    bool end = true;                                                       // an IEND chunk
    int colourType = -1;                                                   // the header's, when not the channels'
};

std::vector<uint8_t> BuildPng(const PngRecipe& s) {
    const size_t line = size_t(s.width) * size_t(s.channels), bpp = size_t(s.channels);
    std::vector<uint8_t> raw;
    std::vector<uint8_t> prior(line, 0);
    for (int y = 0; y < s.height; ++y) {
        const uint8_t* row = s.rows.data() + size_t(y) * line;
        const int f = s.filterOf(y);
        raw.push_back(uint8_t(f));
        for (size_t i = 0; i < line; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0, b = prior[i], c = i >= bpp ? prior[i - bpp] : 0;
            int predictor = 0;
            if (f == 1) predictor = a;
            if (f == 2) predictor = b;
            if (f == 3) predictor = (a + b) / 2;
            if (f == 4) {
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            raw.push_back(uint8_t(row[i] - predictor));
        }
        std::memcpy(prior.data(), row, line);
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    EXPECT_EQ(compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6), Z_OK);
    packed.resize(std::min<size_t>(packedSize, s.keepStreamBytes));
    packed.insert(packed.end(), s.afterStream.begin(), s.afterStream.end());

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&out](const std::string& type, const uint8_t* data, size_t size) {
        Put32(out, uint32_t(size));
        const size_t start = out.size();
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), data, data + size);
        Put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
    };
    std::vector<uint8_t> header;
    Put32(header, uint32_t(s.width));
    Put32(header, uint32_t(s.height));
    const int colour = s.colourType >= 0 ? s.colourType : s.channels == 4 ? 6 : 2;
    header.insert(header.end(), {8, uint8_t(colour), 0, 0, 0});
    chunk("IHDR", header.data(), header.size());
    for (const auto& [type, data] : s.beforeData) chunk(type, data.data(), data.size());
    const size_t piece = (packed.size() + size_t(s.pieces) - 1) / size_t(s.pieces);
    for (size_t at = 0, k = 0; at < packed.size(); at += piece, ++k) {
        chunk("IDAT", packed.data() + at, std::min(piece, packed.size() - at));
        if (k == 0 && s.pieces > 1) chunk("tEXt", reinterpret_cast<const uint8_t*>("Comment\0x"), 9);
    }
    if (s.end) chunk("IEND", nullptr, 0);
    return out;
}

// Rows of a pattern every filter changes: gradients, noise and alpha.
std::vector<uint8_t> PatternRows(int width, int height, int channels) {
    std::vector<uint8_t> rows;
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                seed = seed * 1103515245u + 12345u;
                rows.push_back(uint8_t(c == 3 ? 255 - 9 * x : (x * 7 + y * 13 + c * 50) ^ (seed >> 28)));
            }
    return rows;
}

void ExpectPixels(const image::Decoded& d, const PngRecipe& s) {
    ASSERT_EQ(d.width, s.width);
    ASSERT_EQ(d.height, s.height);
    ASSERT_EQ(d.pixels.size(), size_t(s.width) * size_t(s.height));
    EXPECT_EQ(d.hasAlpha, s.channels == 4);
    for (size_t i = 0; i < d.pixels.size(); ++i) {
        const uint8_t* p = s.rows.data() + i * size_t(s.channels);
        const Color32 want(p[0], p[1], p[2], s.channels == 4 ? p[3] : 255);
        ASSERT_TRUE(SameWithin(d.pixels[i], want)) << "pixel " << i;
    }
}

}  // namespace

// Every row filter, RGB and RGBA, narrow and wide rows, the data in one or
// several chunks with others between: the pixels come back exactly.
TEST(PngDecode, EveryFilterAndChunkingGivesThePixelsBack) {
    for (int channels : {3, 4})
        for (int width : {1, 2, 37})
            for (int filter = 0; filter <= 5; ++filter)  // 5: the five in turn, row by row
                for (int pieces : {1, 3}) {
                    PngRecipe s;
                    s.width = width;
                    s.height = 7;
                    s.channels = channels;
                    s.rows = PatternRows(width, 7, channels);
                    s.filterOf = [filter](int y) { return filter == 5 ? y % 5 : filter; };
                    s.pieces = pieces;
                    SCOPED_TRACE(testing::Message() << channels << " channels, width " << width << ", filter " << filter
                                                    << ", " << pieces << " pieces");
                    image::Decoded d;
                    std::string error;
                    ASSERT_TRUE(image::Decode(BuildPng(s), d, error)) << error;
                    ExpectPixels(d, s);
                }
}

// Files off the common path: what the reader takes, what it refuses with a
// reason, and the kinds the general reader decodes (transparency keys, a
// palette) decoded as before.
TEST(PngDecode, UnusualAndBrokenFilesAreDecodedOrRefusedAsBefore) {
    auto base = [] {
        PngRecipe s;
        s.width = 5;
        s.height = 4;
        s.channels = 3;
        s.rows = PatternRows(5, 4, 3);
        s.filterOf = [](int y) { return y % 5; };
        return s;
    };
    struct Case {
        const char* what;
        std::function<void(PngRecipe&)> edit;
        bool decodes;
    };
    const Case cases[] = {
        {"bytes after the image data's stream",
         [](PngRecipe& s) {
             s.afterStream = {1, 2, 3, 4, 5};
         },
         true},
        {"an unknown ancillary chunk first",
         [](PngRecipe& s) {
             s.beforeData.push_back({"zzZz", {9, 9}});
         },
         true},
        {"the stream cut short", [](PngRecipe& s) { s.keepStreamBytes = 20; }, false},
        {"a filter type past the five", [](PngRecipe& s) { s.filterOf = [](int y) { return y == 2 ? 7 : 0; }; }, false},
        {"no end chunk", [](PngRecipe& s) { s.end = false; }, false},
        {"an unknown critical chunk",
         [](PngRecipe& s) {
             s.beforeData.push_back({"ZZZZ", {1}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PngRecipe s = base();
        c.edit(s);
        image::Decoded d;
        std::string error;
        const bool ok = image::Decode(BuildPng(s), d, error);
        EXPECT_EQ(ok, c.decodes) << error;
        if (ok) ExpectPixels(d, s);
        if (!ok) EXPECT_FALSE(error.empty());
    }

    // An RGB image with a transparency key: the key's pixels are clear.
    PngRecipe keyed = base();
    const uint8_t* first = keyed.rows.data();
    keyed.beforeData.push_back({"tRNS", {0, first[0], 0, first[1], 0, first[2]}});
    image::Decoded d;
    std::string error;
    ASSERT_TRUE(image::Decode(BuildPng(keyed), d, error)) << error;
    EXPECT_EQ(d.pixels[0].a, 0);
    EXPECT_EQ(d.pixels[1].a, 255);

    // A palette image: one index a pixel.
    PngRecipe palette;
    palette.width = 3;
    palette.height = 2;
    palette.channels = 1;
    palette.colourType = 3;
    palette.rows = {0, 1, 2, 2, 1, 0};
    palette.beforeData.push_back({"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}});
    ASSERT_TRUE(image::Decode(BuildPng(palette), d, error)) << error;
    ASSERT_EQ(d.pixels.size(), 6u);
    EXPECT_TRUE(SameWithin(d.pixels[0], Color32(255, 0, 0, 255)));
    EXPECT_TRUE(SameWithin(d.pixels[3], Color32(0, 0, 255, 255)));
}
