// The system clipboard's text (the engine keeps it in the process).
#pragma once

#include <string>

namespace scene {

class Clipboard {
public:
    // The handle of the engine's copy buffer. The engine publishes the
    // buffer, so the handle reads and writes it directly.
    struct Handle {
        std::string Get() const;
        void Set(const std::string& text) const;
    };

    static std::string GetText();
    static void SetText(const std::string& text);
    // The copy buffer's handle, taken on first use.
    static const Handle& Property();

private:
    static const Handle* handle_;
};

}  // namespace scene
