// Shared style values of code-built labels and sprites, the one fixed
// sentence of two values, and a label's click area of its printed size.
//
//   label->text = TextHelpers::FormatFixedText(std::to_string(a), std::to_string(b));
//   TextHelpers::FitLabelCollider(owner, label);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace uikit {
class UILabel;
}

namespace scene {

class TextHelpers {
public:
    static inline const engine::Vector3 LabelScale{20, 20, 1};
    static inline const engine::Color32 DarkColor{6, 50, 33, 255};
    static inline const engine::Color32 LightColor{255, 241, 144, 255};
    static inline const engine::Vector2 SmallScale{0.8f, 0.8f};
    static inline const engine::Vector2 NormalScale{1, 1};
    static inline const engine::Vector2 LargeScale{2.5f, 2.5f};

    // The fixed text (its key itself when the table lacks it) with {0} the
    // second value and {1} the first.
    static std::string FormatFixedText(const std::string& first, const std::string& second);
    // Composite formatting of two values: {0} and {1} replaced, {{ and }}
    // give a brace; any other placeholder stays as it is.
    static std::string FormatTwo(std::string_view format, const std::string& arg0, const std::string& arg1);
    // Nothing without an owner or a label; else a box collider of the
    // label's printed size (w, h, 0) centred at (w / 2, 0, 0), so that a
    // label anchored on its left edge is covered.
    static void FitLabelCollider(const void* owner, uikit::UILabel* label);
};

}  // namespace scene
