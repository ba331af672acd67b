/*
 * Cuts raw bytes into lines and builds two parsers on top of them, one for key=value files and one
 * for comma-separated records. Both parsers pull their input through ReadLine, so they share the
 * cursor position_ and a call goes on where the last one stopped. ReadLine finds the line end in
 * the bytes and DecodeLine turns that stretch into clean UTF-8; splitting, trimming and escape
 * handling then work on the decoded string. The constructors differ in who owns the memory behind
 * data_: keep_ holds the owner when the reader must keep it alive itself.
 */
#include "uikit/text/ByteTextReader.h"

#include "engine/core/Text.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"

namespace uikit {

namespace {

// A function-local static, so the list is built on first use and its address stays the same for
// the whole run.
UIFastList<std::string>& SharedRecord() {
    static UIFastList<std::string> record;
    return record;
}

// The search resumes after the inserted text, so a replacement is not itself replaced: four quotes
// in a row become two, not one. An empty search text is refused because it would match at each
// position and the loop would not end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    if (from.empty()) return s;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Length of the white-space character at `at` in UTF-8 (0 when there is
// none): the ASCII controls 9-13, space, and the Unicode spaces.
size_t SpaceAt(const std::string& s, size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    if (c == ' ' || (c >= 9 && c <= 13)) return 1;
    if (c < 0x80) return 0;
    // The lead byte gives the length and the top bits, and each following byte adds six more. For
    // example E3 80 80 starts with 3, becomes 0xC0 and then 0x3000, the ideographic space, so the
    // result is 3. Four-byte characters give 0, as none of the listed spaces needs that many
    // bytes.
    char32_t cp = 0;
    size_t len = 0;
    if ((c & 0xE0) == 0xC0)
        cp = c & 0x1F, len = 2;
    else if ((c & 0xF0) == 0xE0)
        cp = c & 0x0F, len = 3;
    else
        return 0;
    // A character cut off by the end of the string is not a space; without this check the loop
    // below would read past the end.
    if (at + len > s.size()) return 0;
    for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    const bool space = cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
                       cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
    return space ? len : 0;
}

std::string Trim(const std::string& s) {
    size_t begin = 0;
    while (begin < s.size()) {
        size_t n = SpaceAt(s, begin);
        if (n == 0) break;
        begin += n;
    }
    size_t end = s.size();
    while (end > begin) {
        // Step back to the start of the last character.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        // The space must fill exactly the bytes from start to end; otherwise stray continuation
        // bytes after a space would be cut off with it.
        if (SpaceAt(s, start) != end - start) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

}  // namespace

ByteTextReader::ByteTextReader(std::span<const uint8_t> bytes) : data_(bytes) {}

ByteTextReader::ByteTextReader(std::vector<uint8_t> bytes) {
    // The vector moves to the heap before the span is taken, so data_ points at storage that keep_
    // owns and that does not move with the reader.
    auto copy = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    data_ = std::span<const uint8_t>(copy->data(), copy->size());
    keep_ = copy;
}

// Without an asset data_ stays empty, so CanRead is false and ReadLine returns nothing.
ByteTextReader::ByteTextReader(const engine::Handle<engine::TextAsset>& asset) {
    std::shared_ptr<engine::TextAsset> keep = engine::Assets::Keep(asset);
    if (!keep) return;
    data_ = std::span<const uint8_t>(keep->bytes().data(), keep->bytes().size());
    keep_ = keep;
}

bool ByteTextReader::CanRead() const { return !data_.empty() && position_ < int(data_.size()); }

std::string ByteTextReader::DecodeLine(std::span<const uint8_t> bytes, int start, int count) {
    if (start < 0 || count <= 0 || size_t(start) >= bytes.size()) return std::string();
    // A count that runs past the end is cut to what is left, so 10 bytes asked for at offset 95 of
    // 100 yield 5.
    count = std::min(count, int(bytes.size()) - start);
    return engine::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data() + start), size_t(count)));
}

// Skipping passes over all leading bytes below 32, not just line ends, so leading tabs go as well.
// It also swallows the line feed left over from a CR LF pair, since a line ends at either byte.
std::optional<std::string> ByteTextReader::ReadLine(bool skipEmptyLines) {
    const int n = int(data_.size());
    if (skipEmptyLines)
        while (position_ < n && data_[size_t(position_)] < 32) ++position_;
    if (position_ >= n) {
        position_ = n;
        return std::nullopt;
    }
    int end = position_;
    while (end < n && data_[size_t(end)] != 10 && data_[size_t(end)] != 13) ++end;
    std::string line = DecodeLine(data_, position_, end - position_);
    // Steps over the one byte that ended the line. With no line end the cursor goes to n + 1,
    // which CanRead also treats as the end.
    position_ = end < n ? end + 1 : n + 1;
    return line;
}

// Reads from the cursor to the end of the data, so a second call returns an empty map. When a key
// occurs twice, the later line wins.
std::unordered_map<std::string, std::string> ByteTextReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> dict;
    while (CanRead()) {
        std::optional<std::string> line = ReadLine(true);
        if (!line) break;
        if (line->rfind(kCommentPrefix, 0) == 0) continue;
        // Two parts at the first '=': a line with nothing before it or
        // nothing after it is skipped.
        const std::string& l = *line;
        const size_t eq = l.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 >= l.size()) continue;
        const std::string key = Trim(l.substr(0, eq));
        // Trimming comes before the escapes are turned into line feeds, so an escaped line break
        // at the end of a value survives. As the split is at the first '=', "a = b=c" gives the
        // key "a" and the value "b=c".
        const std::string val = ReplaceAll(Trim(l.substr(eq + 1)), kEscapeText, kLineJoinText);
        dict[key] = val;
    }
    return dict;
}

// Scans one record, keeping two pieces of state: inside says whether a quoted field is open, and
// fieldStart is where the current field's text begins. The line k,"a ""b"", c" gives two fields:
// k, then a "b", c with its comma and single quotes kept.
UIFastList<std::string>* ByteTextReader::ReadCSV() {
    UIFastList<std::string>& list = SharedRecord();
    list.Clear();
    bool inside = false;
    std::string line;
    size_t fieldStart = 0;
    auto field = [&](size_t from, size_t to) { return line.substr(from, to - from); };
    auto quoted = [&](size_t from, size_t to) { return ReplaceAll(field(from, to), kDoubledQuote, kSingleQuote); };
    while (CanRead()) {
        if (!inside) {
            std::optional<std::string> l = ReadLine(true);
            if (!l) return nullptr;
            line = ReplaceAll(std::move(*l), kEscapeText, kLineJoinText);
            fieldStart = 0;
        } else {
            std::optional<std::string> l = ReadLine(false);
            if (!l) return nullptr;
            // The open field goes on in the next physical line. The text gathered so far is kept
            // and the scan starts again at fieldStart, so the whole field is cut out in one piece
            // when its closing quote is found.
            line += kLineJoinText;
            line += ReplaceAll(std::move(*l), kEscapeText, kLineJoinText);
        }
        for (size_t i = fieldStart; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                if (!inside) {
                    inside = true;
                    fieldStart = i + 1;
                } else if (i + 1 == line.size()) {
                    list.Add(quoted(fieldStart, i));
                    return &list;
                } else if (line[i + 1] == '"') {
                    // Skips the second quote of a pair, so that it is not taken for the closing
                    // one.
                    ++i;
                } else {
                    list.Add(quoted(fieldStart, i));
                    inside = false;
                    if (line[i + 1] == ',') {
                        ++i;
                        fieldStart = i + 1;
                    }
                }
            } else if (c == ',' && !inside) {
                list.Add(field(fieldStart, i));
                fieldStart = i + 1;
            }
        }
        // Nothing is left after the last separator, so no field is added: "a,b," gives two fields,
        // not three.
        if (fieldStart >= line.size()) return &list;
        if (inside) continue;
        list.Add(line.substr(fieldStart));
        return &list;
    }
    // Reached when the data is used up, also when a quoted field was still open; the fields
    // gathered for that record are then not returned.
    return nullptr;
}

}  // namespace uikit
