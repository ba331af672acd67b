#include "scene/services/Clipboard.h"

#include "engine/input/Screen.h"

namespace scene {

std::string Clipboard::GetText() { return engine::Clipboard::systemCopyBuffer(); }

void Clipboard::SetText(const std::string& text) { engine::Clipboard::SetSystemCopyBuffer(text); }

}  // namespace scene
