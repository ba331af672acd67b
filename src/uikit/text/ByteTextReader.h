// Reads text out of a byte array (usually a text asset's bytes): a line at
// a time, a comma-separated record at a time, or a whole key=value file into
// a dictionary. Lines are decoded from UTF-8 one at a time; the whole file
// is never turned into one string.
//
// Texts: "//" starts a comment line of a dictionary file; the two
// characters backslash and n stand for a line break in values and fields
// (the line-join text, a line feed, also joins the physical lines of a
// multi-line field); a doubled quote inside a quoted field is one quote.
//
// ReadCSV fills and returns one list shared by every reader: a record
// stays valid only until the next call on any reader. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "uikit/UIFastList.h"

namespace engine {
class TextAsset;
}

namespace uikit {

class ByteTextReader {
public:
    static constexpr const char* kCommentPrefix = "//";
    static constexpr const char* kEscapeText = "\\n";
    static constexpr const char* kLineJoinText = "\n";
    static constexpr const char* kDoubledQuote = "\"\"";
    static constexpr const char* kSingleQuote = "\"";

    // Reads the caller's bytes, which must outlive the reader.
    explicit ByteTextReader(std::span<const uint8_t> bytes);
    // Reads a copy of the bytes.
    explicit ByteTextReader(std::vector<uint8_t> bytes);
    // Reads the asset's bytes (kept alive by the reader); no asset, no data.
    explicit ByteTextReader(const engine::Handle<engine::TextAsset>& asset);

    bool CanRead() const;
    static std::string DecodeLine(std::span<const uint8_t> bytes, int start, int count);
    // The next line, or nothing at the end of the data.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    std::unordered_map<std::string, std::string> ReadDictionary();
    // The next record (the shared list), or null at the end of the data.
    UIFastList<std::string>* ReadCSV();

    int position() const { return position_; }

private:
    std::span<const uint8_t> data_;
    std::shared_ptr<const void> keep_;
    int position_ = 0;
};

}  // namespace uikit
