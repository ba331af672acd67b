/*
 * Fills the two slots of a text-table sentence in a single left-to-right pass, and sizes a label's
 * click box from what the label prints. FormatFixedText looks the sentence up and passes it to
 * FormatTwo with its arguments swapped.
 */
#include "scene/state/TextHelpers.h"

#include "engine/scene/Physics.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace scene {

std::string TextHelpers::FormatTwo(std::string_view format, const std::string& arg0, const std::string& arg1) {
    std::string out;
    out.reserve(format.size() + arg0.size() + arg1.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" instead of
        // a filled slot.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
                   (format[i + 1] == '0' || format[i + 1] == '1')) {
            // The inserted value is not scanned again, so a "{1}" inside arg0 stays as text.
            out += format[i + 1] == '0' ? arg0 : arg1;
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string TextHelpers::FormatFixedText(const std::string& first, const std::string& second) {
    return FormatTwo(framework::TextTable::GetText(names::kFixedTextKey), second, first);
}

void TextHelpers::FitLabelCollider(const void* owner, uikit::UILabel* label) {
    if (owner == nullptr || label == nullptr || label->IsDestroyed()) return;
    engine::Handle<engine::BoxCollider> box = uikit::UITools::AddBoxCollider(label->gameObject());
    if (!box) return;
    const engine::Vector2 size = label->GetPrintedSize();
    box->SetSize(engine::Vector3(size.x, size.y, 0));
    box->SetCenter(engine::Vector3(size.x * 0.5f, 0, 0));
}

}  // namespace scene
