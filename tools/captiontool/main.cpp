// captiontool: draws captions with the client's default font (the CJK font
// found through fontconfig) for the development data's pictures.
//
//   captiontool SIZE TEXT...
//       for each TEXT, its glyphs at SIZE pixels, side by side on one
//       baseline: a line with the width and height, then one line per row,
//       top row first, one alpha digit 0-f per pixel (0 clear, f solid)
//
// Bad options or input: one line on standard error, exit status 2.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace {

int Usage(const std::string& why) {
    std::cerr << "captiontool: " << why << " (usage: captiontool SIZE TEXT...)\n";
    return 2;
}

// One caption: the glyphs' coverage laid out along the pen, cropped to the
// rows and columns the glyphs touch.
bool Draw(engine::Font& font, const std::u16string& text, int size) {
    font.RequestCharactersInTexture(text, size);
    auto texture = font.texture();
    struct Placed {
        engine::CharacterInfo info;
        float pen = 0;
    };
    std::vector<Placed> placed;
    float pen = 0, top = -1e9f, bottom = 1e9f, right = 0, left = 1e9f;
    for (char16_t ch : text) {
        engine::CharacterInfo info;
        if (!font.GetCharacterInfo(ch, info, size)) {
            if (ch != u' ') return false;
            pen += size / 2.0f;
            continue;
        }
        placed.push_back({info, pen});
        top = std::max(top, info.vert.y);
        bottom = std::min(bottom, info.vert.y + info.vert.height);
        left = std::min(left, pen + info.vert.x);
        right = std::max(right, pen + info.vert.x + info.vert.width);
        pen += info.width;
    }
    if (placed.empty()) return false;
    int x0 = int(std::floor(left)), w = int(std::ceil(right)) - x0, h = int(std::ceil(top - bottom));
    std::vector<float> alpha(size_t(w) * h, 0.0f);
    int tw = texture->width(), th = texture->height();
    for (const Placed& p : placed) {
        const engine::CharacterInfo& i = p.info;
        int gw = int(std::lround(i.vert.width)), gh = int(std::lround(-i.vert.height));
        int tx = int(std::lround(i.uv.x * tw)), ty = int(std::lround(i.uv.y * th));  // bottom-left
        int ox = int(std::lround(p.pen + i.vert.x)) - x0, oy = int(std::lround(top - i.vert.y));
        for (int gy = 0; gy < gh; ++gy) {
            for (int gx = 0; gx < gw; ++gx) {
                int x = ox + gx, y = oy + gy;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                float a = texture->GetPixel(tx + gx, ty + gh - 1 - gy).a;
                alpha[size_t(y) * w + x] = std::max(alpha[size_t(y) * w + x], a);
            }
        }
    }
    std::printf("%d %d\n", w, h);
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x)
            row += "0123456789abcdef"[std::clamp(int(std::lround(alpha[size_t(y) * w + x] * 15)), 0, 15)];
        std::printf("%s\n", row.c_str());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage("needs a size and at least one text");
    int size = std::atoi(argv[1]);
    if (size < 4 || size > engine::Font::kMaxSize) return Usage(std::string("bad size ") + argv[1]);
    auto font = engine::Font::GetDefault();
    if (!font) {
        std::cerr << "captiontool: no font file found (scripts/setup.sh installs fonts-wqy-microhei)\n";
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (!Draw(*font, engine::Utf8ToUtf16(argv[i]), size)) {
            std::cerr << "captiontool: the font cannot draw \"" << argv[i] << "\"\n";
            return 2;
        }
    }
    return 0;
}
