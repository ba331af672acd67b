/*
 * Passes clipboard reads and writes straight to the engine's copy buffer through one shared,
 * stateless handle that Property sets up on first use; no text is kept here.
 */
#include "scene/services/Clipboard.h"

#include "engine/input/Screen.h"

namespace scene {

const Clipboard::Handle* Clipboard::handle_ = nullptr;

std::string Clipboard::Handle::Get() const { return engine::Clipboard::systemCopyBuffer(); }

void Clipboard::Handle::Set(const std::string& text) const { engine::Clipboard::SetSystemCopyBuffer(text); }

const Clipboard::Handle& Clipboard::Property() {
    static const Handle copyBuffer;
    if (handle_ == nullptr) handle_ = &copyBuffer;
    return *handle_;
}

std::string Clipboard::GetText() { return Property().Get(); }

void Clipboard::SetText(const std::string& text) { Property().Set(text); }

}  // namespace scene
