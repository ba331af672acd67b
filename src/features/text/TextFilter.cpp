/*
 * Hands text checks and masking to the installed filter service, looked up on each call, so a
 * filter installed later takes effect from the next call.
 */
#include "features/text/TextFilter.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace features {

// With no filter, rejectSpaces has no effect either, since the space check is the filter's: "a b"
// passes.
bool TextRefused(const std::string& text, bool rejectSpaces, int list) {
    ITextFilter* filter = engine::Service<ITextFilter>::Find();
    if (!filter) {
        engine::Debug::Log("text filter: none installed; the text passes");
        return false;
    }
    return filter->Refuses(text, rejectSpaces, list);
}

std::string TextMasked(const std::string& text, int list) {
    ITextFilter* filter = engine::Service<ITextFilter>::Find();
    if (!filter) {
        engine::Debug::Log("text filter: none installed; the text goes unmasked");
        return text;
    }
    return filter->Masked(text, list);
}

}  // namespace features
