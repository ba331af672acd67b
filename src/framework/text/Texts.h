// The game's two text tables: TextTable, the localised texts downloaded with
// the resources (key=value lines), and BuiltinText, the few texts compiled
// into the client for use before or without the downloaded table. Both are
// class-wide, main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}
namespace uikit {
class UILabel;
}

namespace framework {

// The game UI's builder of word-by-word label blocks (TextTable::BuildLabelBlock).
class ILabelBlockBuilder {
public:
    static constexpr const char* kServiceName = "framework::ILabelBlockBuilder";
    virtual ~ILabelBlockBuilder() = default;
    virtual void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent) = 0;
};

class TextTable {
public:
    static constexpr const char* PlaceholderOpen = "{";
    static constexpr const char* PlaceholderClose = "}";

    // Adds the entries of a text-table file; keys already present keep their
    // texts (also across loads). Malformed lines are skipped silently.
    static void Load(std::string_view text);
    // Before any load: the empty text. After: the key's text, or the key.
    static std::string GetText(std::string_view key);
    static std::string GetTextById(int32_t id);
    // Joined without separator; missing parts add nothing.
    static std::string Concat(const std::vector<std::optional<std::string>>& parts);
    // Element 0 is the template; "{i}" becomes element i (a missing element
    // removes it), for i = 1, 2, ... in this order.
    static std::string Format(const std::vector<std::optional<std::string>>& args);

    // Re-lays a label as one label per space-separated word, in a container
    // (BlockName) under the parent that replaces an earlier one, with a
    // fixed advance per space; the source label is hidden. Both must be
    // given (a missing one throws the engine's missing-reference error).
    // The game UI builds the block (ILabelBlockBuilder); without it, nothing
    // is built.
    static constexpr const char* BlockName = "Label Block";
    static constexpr const char* WordLabelPrefix = "Word ";
    static constexpr float SpaceAdvance = 6.0f;
    static void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent);

    static bool Loaded();
    static std::size_t Count();
    // Forgets every text (the table is absent again). For tests.
    static void ResetForTests();
};

class BuiltinText {
public:
    static constexpr int kEntryCount = 57;
    static constexpr int kTipCount = 32;

    // The built-in text of the key, or the key itself.
    static std::string Get(std::string_view key);
    // "key=text" entries and the loading tips, as compiled in.
    static const std::vector<std::string>& Entries();
    static const std::vector<std::string>& LoadingTips();

    // Keys used by the framework.
    static constexpr const char* kConnectFailed = "net.connect_failed";
    static constexpr const char* kNetworkError = "net.network_error";
    static constexpr const char* kDialogButton = "dialog.button";
};

// White space as the client's runtime counts it (ASCII controls 9-13, space,
// the Unicode space characters and the byte-order mark), trimmed from both
// ends of UTF-8 text.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace framework
