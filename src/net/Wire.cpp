#include "net/Wire.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include "net/Registry.h"

namespace net {

// ---------------------------------------------------------------- writer

WireWriter::~WireWriter() { Clear(); }

void WireWriter::Init(std::vector<uint8_t>* out) {
    Clear();
    out_ = out;
    size_t length = kInitialSize;
    buf_ = MessageRegistry::Instance().Pool().Rent(length);
    cap_ = length;
    pos_ = 0;
    mark_ = 0;
}

namespace {

// The buffer a thread's writers on InitKept share, one at a time; freed
// when the thread ends.
struct KeptBuffer {
    uint8_t* buf = nullptr;
    size_t cap = 0;
    ~KeptBuffer() {
        if (buf) MessageRegistry::Instance().Pool().Return(buf, cap);
    }
};

thread_local KeptBuffer keptBuffer;

}  // namespace

void WireWriter::InitKept(std::vector<uint8_t>* out) {
    if (keptBuffer.buf) {
        Clear();
        out_ = out;
        buf_ = std::exchange(keptBuffer.buf, nullptr);
        cap_ = std::exchange(keptBuffer.cap, 0);
    } else {
        Init(out);
    }
    kept_ = true;
}

void WireWriter::Clear() {
    if (buf_) {
        if (kept_ && !keptBuffer.buf && cap_ <= kKeptLimit) {
            keptBuffer.buf = buf_;
            keptBuffer.cap = cap_;
        } else {
            MessageRegistry::Instance().Pool().Return(buf_, cap_);
        }
    }
    buf_ = nullptr;
    cap_ = 0;
    pos_ = 0;
    mark_ = 0;
    out_ = nullptr;
    kept_ = false;
}

void WireWriter::Release() { MessageRegistry::Instance().WriterFactory().Release(this); }

void WireWriter::EnsureCapacity(size_t n) {
    if (cap_ - pos_ >= n) return;
    // Whole steps of 1024 bytes past the shortfall, and at least twice the
    // length: steps alone copy what is written again at every kilobyte, so
    // a long message cost the square of its length. A length beyond the
    // int32 range is held at its largest value.
    const int64_t shortfall = static_cast<int64_t>(n) - static_cast<int64_t>(cap_ - pos_);
    const int64_t grown =
        std::max<int64_t>(static_cast<int64_t>(cap_) +
                              shortfall / static_cast<int64_t>(kInitialSize) * static_cast<int64_t>(kInitialSize) +
                              static_cast<int64_t>(kInitialSize),
                          2 * static_cast<int64_t>(cap_));
    size_t length = static_cast<size_t>(std::min<int64_t>(grown, INT32_MAX));
    BufferPool& pool = MessageRegistry::Instance().Pool();
    uint8_t* fresh = pool.Rent(length);
    if (pos_) std::memcpy(fresh, buf_, pos_);
    if (buf_) pool.Return(buf_, cap_);
    buf_ = fresh;
    cap_ = length;
}

void WireWriter::Flush() {
    if (out_ && buf_ && mark_ < pos_) {
        out_->insert(out_->end(), buf_ + mark_, buf_ + pos_);
        mark_ = pos_;
    }
}

void WireWriter::WriteTo(WireWriter& other) const {
    if (buf_ && pos_ > mark_) other.WriteBytes(buf_, pos_, mark_, pos_ - mark_);
}

void WireWriter::WriteFloat(float v) {
    EnsureCapacity(4);
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    SetCursor(codec::PutFixed32(Cursor(), bits));
}

void WireWriter::WriteDouble(double v) {
    EnsureCapacity(8);
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    SetCursor(codec::PutFixed64(Cursor(), bits));
}

void WireWriter::WriteString(std::string_view s) {
    EnsureCapacity(s.size() + 10);
    WriteRawVarint(s.size());
    if (!s.empty()) std::memcpy(buf_ + pos_, s.data(), s.size());
    pos_ += s.size();
}

void WireWriter::WriteBytes(const uint8_t* source, size_t sourceLength, size_t offset, size_t count) {
    size_t n = 0;
    if (source && offset <= sourceLength) n = std::min(count, sourceLength - offset);
    EnsureCapacity(n + 10);
    WriteRawVarint(n);
    if (n) std::memcpy(buf_ + pos_, source + offset, n);
    pos_ += n;
}

void WireWriter::WriteMessageField(uint32_t field, MessageBase& message, bool keepEmpty) {
    // The sub-message is encoded in place after its tag and a one-byte
    // length; when its length needs more than one byte the body is moved up.
    // The bytes are those of encoding it on a writer of its own and copying.
    size_t start = pos_;
    WriteTag(field, kWireLengthDelimited);
    EnsureCapacity(1);
    size_t lengthAt = pos_;
    ++pos_;
    size_t bodyAt = pos_;
    message.Write(*this);
    size_t length = pos_ - bodyAt;
    if (length == 0 && !keepEmpty) {
        pos_ = start;
        return;
    }
    size_t lengthBytes = codec::VarintSize(length);
    if (lengthBytes > 1) {
        EnsureCapacity(lengthBytes - 1);
        std::memmove(buf_ + bodyAt + lengthBytes - 1, buf_ + bodyAt, length);
        pos_ += lengthBytes - 1;
    }
    codec::PutVarint(buf_ + lengthAt, length);
}

// ---------------------------------------------------------------- reader

void WireReader::Init(const uint8_t* data, size_t size) {
    buf_ = data;
    size_ = data ? size : 0;
    pos_ = 0;
    limit_ = size_;
    depth_ = 0;
    source_ = nullptr;
}

void WireReader::Init(const uint8_t* data, size_t size, int64_t offset, int64_t count) {
    buf_ = data;
    size_ = data ? size : 0;
    int64_t len = static_cast<int64_t>(size_);
    int64_t pos = std::clamp<int64_t>(offset, 0, len);
    int64_t limit = count > len - pos ? len : pos + std::max<int64_t>(count, 0);
    pos_ = static_cast<size_t>(pos);
    limit_ = static_cast<size_t>(std::max(limit, pos));
    depth_ = 0;
    source_ = nullptr;
}

void WireReader::Clear() {
    buf_ = nullptr;
    size_ = 0;
    pos_ = 0;
    limit_ = 0;
    depth_ = 0;
    source_ = nullptr;
}

void WireReader::Release() { MessageRegistry::Instance().ReaderFactory().Release(this); }

size_t WireReader::Read(uint8_t* dest, size_t count) {
    size_t n = std::min(count, Remaining());
    if (n == 0) return 0;
    std::memcpy(dest, buf_ + pos_, n);
    pos_ += n;
    return n;
}

int32_t WireReader::Read(uint8_t* dest, size_t destSize, int32_t offset, int32_t count) {
    if (offset < 0 || static_cast<size_t>(offset) > destSize) return 0;
    size_t n = count < 1 ? 0 : static_cast<size_t>(count);
    n = std::min({n, destSize - static_cast<size_t>(offset), Remaining()});
    if (n == 0) return 0;
    std::memcpy(dest + offset, buf_ + pos_, n);
    pos_ += n;
    return static_cast<int32_t>(n);
}

float WireReader::ReadFloat() {
    uint32_t bits = codec::GetFixed32(buf_, pos_, limit_);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double WireReader::ReadDouble() {
    uint64_t bits = codec::GetFixed64(buf_, pos_, limit_);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::string WireReader::ReadString() {
    std::string s;
    ReadString(s);
    return s;
}

void WireReader::ReadString(std::string& out) {
    int32_t length = ReadInt32();
    if (length < 1) {
        out.clear();
        return;
    }
    size_t n = std::min(static_cast<size_t>(length), Remaining());
    out.assign(reinterpret_cast<const char*>(buf_ + pos_), n);
    pos_ += n;
    SanitizeUtf8(out);
}

std::optional<std::vector<uint8_t>> WireReader::ReadBytes() {
    int32_t length = ReadInt32();
    if (length < 1) return std::nullopt;
    size_t n = std::min(static_cast<size_t>(length), Remaining());
    std::vector<uint8_t> bytes(buf_ + pos_, buf_ + pos_ + n);
    pos_ += n;
    return bytes;
}

const uint8_t* WireReader::ReadBuffer(int32_t& offset, int32_t& length) {
    length = ReadInt32();
    if (length < 1) return nullptr;
    if (Remaining() < static_cast<size_t>(length)) length = static_cast<int32_t>(Remaining());
    offset = static_cast<int32_t>(pos_);
    pos_ += static_cast<size_t>(length);
    return buf_;
}

void WireReader::SkipValue(uint32_t wireType) { codec::Skip(buf_, pos_, limit_, wireType); }

// ---------------------------------------------------------------- UTF-8

namespace {

// What a lead byte asks of the bytes after it: how many continuation bytes,
// and the allowed range of the first of them (the rest are 0x80-0xBF).
// False for a byte that cannot lead a multi-byte sequence.
bool LeadByte(unsigned char c, size_t& need, unsigned char& lo, unsigned char& hi) {
    lo = 0x80;
    hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return false;
    }
    return true;
}

// How many of the continuation bytes after s[i] (at most need) are in range.
size_t GoodContinuations(const unsigned char* s, size_t n, size_t i, size_t need, unsigned char lo, unsigned char hi) {
    size_t k = 1;
    for (; k <= need && i + k < n; ++k) {
        unsigned char b = s[i + k];
        unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (b < l || b > h) break;
    }
    return k - 1;
}

// Length of the valid sequence starting at s[i], or 0 when it is malformed.
size_t ValidSequence(const unsigned char* s, size_t n, size_t i) {
    unsigned char c = s[i];
    if (c < 0x80) return 1;
    size_t need;
    unsigned char lo, hi;
    if (!LeadByte(c, need, lo, hi)) return 0;
    return GoodContinuations(s, n, i, need, lo, hi) == need ? need + 1 : 0;
}

// Length of the maximal invalid subpart starting at s[i] (at least 1).
size_t InvalidPrefix(const unsigned char* s, size_t n, size_t i) {
    size_t need;
    unsigned char lo, hi;
    if (!LeadByte(s[i], need, lo, hi)) return 1;
    return GoodContinuations(s, n, i, need, lo, hi) + 1;
}

}  // namespace

bool SanitizeUtf8(std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = s.size();
    size_t i = 0;
    // Fast path over ASCII, eight bytes at a time, and valid sequences.
    while (i < n) {
        if (n - i >= 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        size_t len = ValidSequence(p, n, i);
        if (len == 0) break;
        i += len;
    }
    if (i == n) return false;
    std::string fixed(s, 0, i);
    while (i < n) {
        size_t len = ValidSequence(p, n, i);
        if (len) {
            fixed.append(s, i, len);
            i += len;
        } else {
            fixed.append("\xEF\xBF\xBD");
            i += InvalidPrefix(p, n, i);
        }
    }
    s.swap(fixed);
    return true;
}

}  // namespace net
