// The system clipboard's text (the engine keeps it in the process).
#pragma once

#include <string>

namespace scene {

class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace scene
