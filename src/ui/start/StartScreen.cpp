/*
 * Derives the title screen's measures from the screen size, builds the address of the start
 * report, and limits how often a start may pass. BackgroundSize builds on UiScale, and
 * StartReportAddress on PercentEncode; these four keep no state. Only TryStart does, in
 * lastLoginTime.
 */
#include "ui/start/StartScreen.h"

namespace ui {

// Both formulas give the same scale at exactly 3 : 2, since 960 / 640 is 1.5, so the scale does
// not jump there. 1920 x 1080 gives 1080 / 640 = 1.6875.
float StartScreen::UiScale(int32_t screenWidth, int32_t screenHeight) {
    float aspect = float(screenWidth) / float(screenHeight);
    return aspect >= 1.5f ? float(screenHeight) / float(kDesignHeight) : float(screenWidth) / float(kDesignWidthNarrow);
}

StartScreen::Size StartScreen::BackgroundSize(int32_t screenWidth, int32_t screenHeight) {
    float scale = UiScale(screenWidth, screenHeight);
    float virtualHeight = float(screenHeight) / scale;
    float ratio = virtualHeight / float(kDesignHeight);
    float width = float(kBackgroundWidth) / ratio;
    return Size{int32_t(width), int32_t(virtualHeight)};
}

std::string StartScreen::PercentEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps c >> 4 within 0..15 for bytes from 0x80 up; the UTF-8 bytes C3 A9
    // become "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string StartScreen::StartReportAddress(const std::string& accountServer, const std::string& deviceId,
                                            const std::string& channel, int32_t platform, const std::string& extra) {
    std::string url = accountServer + kReportPath + PercentEncode(deviceId) + kReportChannel + PercentEncode(channel) +
                      kReportPlatform + std::to_string(platform);
    if (!extra.empty()) url += kReportExtra + PercentEncode(extra);
    return url;
}

bool StartScreen::TryStart(float now) {
    // Exactly five seconds is still refused, and a refused call leaves the recorded time alone.
    if (lastLoginTime && now - *lastLoginTime <= kStartInterval) return false;
    lastLoginTime = now;
    return true;
}

}  // namespace ui
