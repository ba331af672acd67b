// Every one of the 1158 classes, with seeded random values: a round trip
// through our runtime, and the independent check against the reference
// protocol-buffer library, which loads the generated .proto at run time.
//
// Where our rules and the reference library's differ, the comparison is by
// value and the random values are made so that both sides mean the same:
//   - We leave out integer and bool fields at 0, empty strings, byte fields
//     without bytes and sub-messages that encode to nothing; the reference
//     library writes whatever has been set, explicit defaults included. A
//     field that is absent reads as its default on both sides, so values
//     agree; and when the reference message is built with our rules (only
//     what we would write is set) its bytes must equal ours exactly.
//   - A byte field with no bytes is "none" for us and empty for the
//     reference; both compare as "".
//   - A repeated sub-message element that encodes to nothing is written by
//     both as its tag and a zero length and read by both as a default
//     element.
//   - A repeated sub-message list with a null element is cut at it by our
//     writer; the random values have no null elements.
//   - Strings are valid UTF-8 (our reader replaces malformed sequences).
//   - Floats and doubles are finite (JSON has no NaN or infinity).
#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include <google/protobuf/compiler/importer.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "MessageJson.h"
#include "net/Registry.h"
#include "net/messages/Msg0003.h"

namespace pb = google::protobuf;
using msgjson::Json;

namespace {

// ---------------------------------------------------------------- random values

class Rng {
public:
    // The standard fixes the output sequence of mt19937_64, and the methods below reduce it with %
    // rather than with the std distributions, whose results differ between libraries. A seed
    // therefore names the same draws everywhere.
    explicit Rng(uint64_t seed) : gen_(seed) {}
    uint64_t Bits() { return gen_(); }
    // The remainder is 0 to 99, so 0 percent is never true and 100 percent always is.
    bool Chance(int percent) { return static_cast<int>(gen_() % 100) < percent; }
    // A value from 0 to n - 1. n must not be 0, since the remainder would be undefined.
    size_t Below(size_t n) { return static_cast<size_t>(gen_() % n); }

    // Inclusive range that favours the edges: one draw in six each for 0, lo, hi and a small
    // number, the other two spread over the whole range. The 0 and the small numbers are returned
    // without looking at the bounds, so the range has to contain them.
    int64_t Int(int64_t lo, int64_t hi) {
        switch (Below(6)) {
            case 0:
                return 0;
            case 1:
                return lo;
            case 2:
                return hi;
            case 3:
                // From -100 to 99 when lo is negative, otherwise 0 to 199.
                return static_cast<int64_t>(Below(200)) - (lo < 0 ? 100 : 0);
            default: {
                // Subtracting as unsigned avoids signed overflow. For the full int64 range the
                // span is UINT64_MAX, and span + 1 would wrap to 0 and be used as a divisor, so
                // that case takes the raw bits.
                uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
                uint64_t v = span == UINT64_MAX ? Bits() : Bits() % (span + 1);
                // The sum wraps in unsigned arithmetic and comes out right as signed: for int32,
                // lo = -2147483648 and v = 2147483653 give 5.
                return static_cast<int64_t>(static_cast<uint64_t>(lo) + v);
            }
        }
    }
    uint64_t UInt(uint64_t hi) {
        switch (Below(5)) {
            case 0:
                return 0;
            case 1:
                return hi;
            case 2:
                // 0 to 299 covers varints of one byte (up to 127) and of two. hi must be at least
                // 299 for this to stay in range.
                return Below(300);
            default:
                // The same guard as in Int: hi + 1 would wrap to 0 for UINT64_MAX.
                return hi == UINT64_MAX ? Bits() : Bits() % (hi + 1);
        }
    }
    float Float() {
        switch (Below(4)) {
            case 0:
                return 0.0f;
            case 1:
                // Steps of 1/8 from -125 to 124.875, all exact in binary.
                return static_cast<float>(static_cast<int>(Below(2000)) - 1000) / 8.0f;
            default: {
                float f;
                do {
                    // Random bits rather than a random number, so that very small, very large and
                    // negative values, subnormals and -0 all turn up. NaN and infinity share one
                    // exponent out of 256, so the loop seldom repeats.
                    uint32_t b = static_cast<uint32_t>(Bits());
                    std::memcpy(&f, &b, 4);
                } while (!std::isfinite(f));
                return f;
            }
        }
    }
    double Double() {
        switch (Below(4)) {
            case 0:
                return 0.0;
            case 1:
                // Steps of 1/16 from -62.5 to 62.4375, again exact.
                return static_cast<double>(static_cast<int>(Below(2000)) - 1000) / 16.0;
            default: {
                double d;
                do {
                    uint64_t b = Bits();
                    std::memcpy(&d, &b, 8);
                } while (!std::isfinite(d));
                return d;
            }
        }
    }
    std::string Text() {
        static const char* samples[] = {"", "a", "abc", "中文", "战斗力", "😀", " ", "x y", "\t\n", "é"};
        std::string s;
        size_t n = Below(5);
        if (Chance(5)) n = 60;  // now and then a long one (length varint of 2 bytes)
        // Each sample is whole, valid UTF-8, so any sequence of them is valid too. One sample is
        // empty, so the text can be empty even when n is not 0.
        for (size_t i = 0; i < n; ++i) s += samples[Below(std::size(samples))];
        return s;
    }
    std::vector<uint8_t> Blob() {
        // 0 to 5 bytes; the empty case is included on purpose of the range, since Below(6) can
        // give 0.
        std::vector<uint8_t> b(Below(6));
        for (auto& x : b) x = static_cast<uint8_t>(Bits());
        return b;
    }

private:
    std::mt19937_64 gen_;
};

// Gives the value in the JSON form that FromJson takes. kMessage is not handled and would come out
// as null, so callers deal with sub-messages before they get here.
Json RandomScalar(uint32_t valueType, Rng& rng) {
    switch (valueType) {
        case net::kInt32:
            return rng.Int(INT32_MIN, INT32_MAX);
        case net::kInt64:
            return rng.Int(INT64_MIN, INT64_MAX);
        case net::kUInt32:
            return rng.UInt(UINT32_MAX);
        case net::kUInt64:
            return rng.UInt(UINT64_MAX);
        case net::kFloat:
            // Widening to double is exact, so narrowing it again later gives back the same float.
            return static_cast<double>(rng.Float());
        case net::kDouble:
            return rng.Double();
        case net::kString:
            return rng.Text();
        case net::kBytes:
            return msgjson::ToHex(rng.Blob());
        case net::kBool:
            return rng.Chance(50);
        default:
            return nullptr;
    }
}

// Random values for every field of the class, walking a fresh instance's slots.
Json RandomJson(const net::MessageType& type, Rng& rng, int depth) {
    // This instance serves only to tell the code and the element type of each slot; the random
    // values go into the JSON, not into it.
    std::unique_ptr<net::MessageBase> m(type.create());
    Json out = Json::object();
    for (uint64_t i = 0; i < m->FieldCount(); ++i) {
        const net::FieldSlot& s = m->Slot(i);
        // Keys are field numbers, one above the slot index: slot 0 is "1".
        std::string key = std::to_string(i + 1);
        if (rng.Chance(25)) continue;  // left out: stays at its default
        if (s.IsRepeated()) {
            Json a = Json::array();
            // A list has 0 to 3 elements down to depth 6 and none below that, which ends the
            // recursion for a class that contains itself through a list. Single sub-messages are
            // not limited by depth.
            size_t n = depth > 6 ? 0 : rng.Below(4);
            for (size_t k = 0; k < n; ++k) {
                if (s.ValueType() == net::kMessage) {
                    // An empty object names no field, so such an element keeps its defaults
                    // throughout.
                    a.push_back(rng.Chance(15) ? Json::object() : RandomJson(*s.GetType(), rng, depth + 1));
                } else {
                    a.push_back(RandomScalar(s.ValueType(), rng));
                }
            }
            out[key] = a;
        } else if (s.ValueType() == net::kMessage) {
            out[key] = RandomJson(*s.GetType(), rng, depth + 1);
        } else {
            out[key] = RandomScalar(s.ValueType(), rng);
        }
    }
    return out;
}

// Cuts a dump to 600 bytes to keep failure messages readable. The cut can fall inside a multi-byte
// character, so the result is for display, not for parsing.
std::string Short(const Json& j) {
    std::string s = j.dump();
    return s.size() > 600 ? s.substr(0, 600) + "..." : s;
}

// ---------------------------------------------------------------- our runtime

TEST(AllClasses, RandomRoundTrip) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    // One generator runs through all the classes, so adding, removing or reordering a class
    // changes the values of those after it.
    Rng rng(20240611);
    int failures = 0;
    for (const net::MessageType* type : r.Types()) {
        // Once ten failures are counted, the remaining classes run no rounds, so one broken rule
        // does not flood the output.
        for (int round = 0; round < 6 && failures < 10; ++round) {
            Json values = RandomJson(*type, rng, 0);
            std::unique_ptr<net::MessageBase> m(type->create());
            msgjson::FromJson(values, *m);
            // The expectation is taken from the message, not from values: RandomJson leaves fields
            // out, while ToJson gives them with their defaults. Comparing with values would fail
            // on each omitted field.
            Json expected = msgjson::ToJson(*m);
            // Keyed by member name, the same values come back.
            std::unique_ptr<net::MessageBase> byName(type->create());
            msgjson::FromJson(msgjson::ToJson(*m, msgjson::Keys::Names), *byName);
            if (msgjson::ToJson(*byName) != expected) {
                ++failures;
                ADD_FAILURE() << type->name << " round " << round << ": the named form reads back as "
                              << Short(msgjson::ToJson(*byName));
                continue;
            }
            std::vector<uint8_t> bytes = r.Serialize(*m);
            std::unique_ptr<net::MessageBase> back = r.Deserialize(bytes, type->name);
            // Fatal, unlike the other checks, because back is dereferenced next.
            ASSERT_NE(back, nullptr);
            Json got = msgjson::ToJson(*back);
            if (got != expected) {
                ++failures;
                ADD_FAILURE() << type->name << " round " << round << "\n  set:  " << Short(expected)
                              << "\n  read: " << Short(got);
                continue;
            }
            // Equal values do not prove equal encodings, so the decoded message is also written
            // again and its bytes compared.
            if (r.Serialize(*back) != bytes) {
                ++failures;
                ADD_FAILURE() << type->name << ": the decoded message encodes differently";
            }
            // Reading into a used instance gives the same (Read starts from Reset).
            net::ReadInto(*m, bytes.data(), bytes.size());
            EXPECT_EQ(msgjson::ToJson(*m), expected) << type->name;
        }
    }
}

// The JSON names are the members' names, in field order, fieldN for an
// unnamed field; a nested class is named the same way.
TEST(AllClasses, NamedKeysAreTheMembers) {
    net::Msg0003 m;
    m.serverListState = 5;
    m.value4 = -3;
    // The list holds owning pointers, so an element has to be created and pushed before its
    // members can be set.
    m.servers.push_back(std::make_unique<net::Msg1010>());
    m.servers[0]->hostName = "h";
    m.roles.push_back(std::make_unique<net::Msg1111>());
    m.roles[0]->field5 = 7;
    const Json j = msgjson::ToJson(m, msgjson::Keys::Names);
    std::vector<std::string> keys;
    // Collects the keys in iteration order. The expected list is not alphabetical, with "roles"
    // last, so the check also needs the JSON object to keep the order of insertion. value3 and
    // waitSeconds were not set and still have to appear.
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"serverListState", "servers", "value3", "value4", "waitSeconds", "roles"}));
    EXPECT_EQ(j["serverListState"], 5);
    EXPECT_EQ(j["value4"], -3);
    EXPECT_EQ(j["servers"][0]["hostName"], "h");
    EXPECT_EQ(j["roles"][0]["field5"], 7);
    // value4 is the fourth field, hence the key "4" when no key style is passed.
    EXPECT_EQ(msgjson::ToJson(m)["4"], -3) << "numbers stay the default";
}

// The generated classes write and read with coders of their own; the slot
// coders of MessageBase (WriteSlots, ReadSlots) are the rule they follow.
// Both must give the same bytes, values and slots, on good input and on
// damaged input alike.

std::vector<uint8_t> SlotBytes(net::MessageBase& m) {
    std::vector<uint8_t> out;
    net::WireWriter w;
    w.Init(&out);
    // Calls the slot writer directly, past the class's own Write. The slots must be filled from
    // the members first, or the writer would encode whatever they held before.
    m.StoreSlots();
    m.WriteSlots(w);
    // Has to come before out is returned, because the writer was given out as its target.
    w.Flush();
    w.Release();
    return out;
}

// Every slot's code and 8-byte value, to any depth, and the values as JSON.
std::string SlotState(net::MessageBase& m) {
    // The JSON part shows the contents of strings, byte fields and lists; the walk below adds the
    // codes and raw slot values, which the JSON does not show.
    std::string s = msgjson::ToJson(m).dump();
    // A std::function rather than auto, because the lambda has to call itself by name. It adds to
    // s by reference, in slot order, so two messages give equal text only if their slots agree in
    // the same order.
    std::function<void(net::MessageBase&)> walk = [&](net::MessageBase& x) {
        x.StoreSlots();  // the slots as the members stand (a bool read as 2 is 1)
        for (uint64_t i = 0; i < x.FieldCount(); ++i) {
            const net::FieldSlot& slot = x.Slot(i);
            s += " " + std::to_string(slot.GetCode()) + ":" + std::to_string(slot.GetUInt64());
            // A slot with a null object is not entered, though its code and value have already
            // been added.
            if (slot.GetCode() == net::kMessage && slot.GetObject()) {
                walk(*static_cast<net::MessageBase*>(slot.GetObject()));
            } else if (slot.GetCode() == net::kRepeated + net::kMessage && slot.GetObject() && slot.GetType()) {
                // List elements can be reached only through the type object's count and at, since
                // the slot knows the container just as an untyped pointer.
                const net::MessageType* t = slot.GetType();
                for (size_t k = 0; k < t->count(slot.GetObject()); ++k) walk(*t->at(slot.GetObject(), k));
            }
        }
    };
    walk(m);
    return s;
}

// Reads the bytes into a new instance, through the class's own decoder or
// through the slot decoder.
std::unique_ptr<net::MessageBase> ReadNew(const net::MessageType& type, const std::vector<uint8_t>& bytes,
                                          bool slotDecoder) {
    std::unique_ptr<net::MessageBase> m(type.create());
    net::WireReader r(bytes.data(), bytes.size());
    if (slotDecoder) {
        // The qualified name turns off virtual dispatch, so the base class's slot decoder runs
        // even where the class overrides ReadFresh. The call in the other branch goes to the
        // override.
        m->MessageBase::ReadFresh(r);
    } else {
        m->ReadFresh(r);
    }
    return m;
}

// First compares the two writers on random values, then feeds the same inputs to both readers. For
// damaged input there is no expected result; the test asks only that both readers end in the same
// state, however far they got.
TEST(AllClasses, GeneratedCodersMatchTheSlotCoders) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    Rng rng(77001);
    int failures = 0;
    for (const net::MessageType* type : r.Types()) {
        for (int round = 0; round < 4 && failures < 10; ++round) {
            std::unique_ptr<net::MessageBase> m(type->create());
            msgjson::FromJson(RandomJson(*type, rng, 0), *m);
            std::vector<uint8_t> bytes = r.Serialize(*m);
            // If the writers differ, the round stops here, because the inputs below are built from
            // these bytes.
            if (SlotBytes(*m) != bytes) {
                ++failures;
                ADD_FAILURE() << type->name << " round " << round << ": Write and WriteSlots differ";
                continue;
            }
            // The input as written, then damaged: bytes changed, cut short.
            std::vector<std::vector<uint8_t>> inputs = {bytes};
            // A message that encodes to nothing has no byte to change or cut, and Below(0) would
            // divide by zero. Otherwise three passes add two inputs each, seven in all with the
            // intact one.
            for (int k = 0; k < 3 && !bytes.empty(); ++k) {
                std::vector<uint8_t> bad = bytes;
                // Changes up to three bytes: the same position can be drawn twice, and the new
                // byte can equal the old one.
                for (int n = 0; n < 3; ++n) bad[rng.Below(bad.size())] = static_cast<uint8_t>(rng.Bits());
                inputs.push_back(bad);
                // The length kept is 0 to size - 1, so at least one byte is missing. It is cut
                // from the intact bytes, not from bad.
                inputs.push_back(std::vector<uint8_t>(bytes.begin(), bytes.begin() + rng.Below(bytes.size())));
            }
            for (const auto& input : inputs) {
                auto own = ReadNew(*type, input, false);
                auto slots = ReadNew(*type, input, true);
                std::string a = SlotState(*own), b = SlotState(*slots);
                if (a != b) {
                    ++failures;
                    ADD_FAILURE() << type->name << " round " << round << ": ReadFresh and ReadSlots differ on "
                                  << input.size() << " bytes\n  own:   " << a.substr(0, 600)
                                  << "\n  slots: " << b.substr(0, 600);
                    // Leaves the loop over the inputs; the next round still runs.
                    break;
                }
                // Read (from Reset) into a used instance agrees too.
                net::ReadInto(*m, input.data(), input.size());
                // m still holds what the previous input left in it, so this shows that nothing of
                // that survives into the next read.
                EXPECT_EQ(SlotState(*m), b) << type->name;
            }
        }
    }
}

// ---------------------------------------------------------------- the reference library

class Errors : public pb::compiler::MultiFileErrorCollector {
public:
    // Gathers one line per error, as file:line:column: message, instead of printing it; SetUp
    // shows the text if the import failed.
    void AddError(const std::string& file, int line, int column, const std::string& message) override {
        text += file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message + "\n";
    }
    std::string text;
};

// Loads the .proto once for the whole suite and keeps the result in static members that its tests
// share. New() then builds empty messages by class name from the loaded descriptors.
class Reference : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tree_ = new pb::compiler::DiskSourceTree();
        // The empty virtual path stands for the directory itself, so the import below needs just
        // the file name. NET_PROTO_DIR is a string that the build has to define.
        tree_->MapPath("", NET_PROTO_DIR);
        errors_ = new Errors();
        importer_ = new pb::compiler::Importer(tree_, errors_);
        // Gives null when the file is missing or does not parse; the reasons are then in errors_.
        file_ = importer_->Import("vrtk_messages.proto");
        factory_ = new pb::DynamicMessageFactory(importer_->pool());
    }
    static void TearDownTestSuite() {
        // Reverse order of creation, and it matters: the factory's messages use descriptors from
        // the importer's pool, and the importer keeps pointers to the error collector and the
        // source tree. file_ belongs to the pool and is not deleted here.
        delete factory_;
        delete importer_;
        delete errors_;
        delete tree_;
    }
    // A fatal failure in SetUp keeps the test body from running, so the tests need not check file_
    // themselves.
    void SetUp() override { ASSERT_NE(file_, nullptr) << errors_->text; }

    // Null if the .proto has no message of that name. The caller owns the new message but must
    // drop it before the suite is torn down, because the factory keeps the prototype behind it.
    static std::unique_ptr<pb::Message> New(const std::string& name) {
        const pb::Descriptor* d = importer_->pool()->FindMessageTypeByName("vrtk.ref." + name);
        if (!d) return nullptr;
        return std::unique_ptr<pb::Message>(factory_->GetPrototype(d)->New());
    }

    static pb::compiler::DiskSourceTree* tree_;
    static Errors* errors_;
    static pb::compiler::Importer* importer_;
    static const pb::FileDescriptor* file_;
    static pb::DynamicMessageFactory* factory_;
};

// Static members need a definition outside the class. They start as null and are filled in by
// SetUpTestSuite.
pb::compiler::DiskSourceTree* Reference::tree_;
Errors* Reference::errors_;
pb::compiler::Importer* Reference::importer_;
const pb::FileDescriptor* Reference::file_;
pb::DynamicMessageFactory* Reference::factory_;

// A reference message in the same JSON form as ours; absent fields as their defaults.
Json ProtoJson(const pb::Message& m) {
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    Json out = Json::object();
    for (int i = 0; i < d->field_count(); ++i) {
        // Looked up by number, so the order of declaration in the .proto does not matter. The
        // numbers must run from 1 to field_count without gaps, or this is null;
        // DescribesEveryClass checks that.
        const pb::FieldDescriptor* f = d->FindFieldByNumber(i + 1);
        std::string key = std::to_string(i + 1);
        // Reads one value: k is the element's index in a repeated field, or -1 for a single field.
        // A getter for an unset single field returns the default, which is how absent fields get a
        // value here.
        auto scalar = [&](int k) -> Json {
            bool rep = k >= 0;
            switch (f->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_INT32:
                    return rep ? r->GetRepeatedInt32(m, f, k) : r->GetInt32(m, f);
                case pb::FieldDescriptor::CPPTYPE_INT64:
                    return rep ? r->GetRepeatedInt64(m, f, k) : r->GetInt64(m, f);
                case pb::FieldDescriptor::CPPTYPE_UINT32:
                    return rep ? r->GetRepeatedUInt32(m, f, k) : r->GetUInt32(m, f);
                case pb::FieldDescriptor::CPPTYPE_UINT64:
                    return rep ? r->GetRepeatedUInt64(m, f, k) : r->GetUInt64(m, f);
                case pb::FieldDescriptor::CPPTYPE_FLOAT:
                    // Widened as in RandomScalar, so that both sides compare the same double.
                    return static_cast<double>(rep ? r->GetRepeatedFloat(m, f, k) : r->GetFloat(m, f));
                case pb::FieldDescriptor::CPPTYPE_DOUBLE:
                    return rep ? r->GetRepeatedDouble(m, f, k) : r->GetDouble(m, f);
                case pb::FieldDescriptor::CPPTYPE_BOOL:
                    return rep ? r->GetRepeatedBool(m, f, k) : r->GetBool(m, f);
                case pb::FieldDescriptor::CPPTYPE_STRING: {
                    std::string s = rep ? r->GetRepeatedString(m, f, k) : r->GetString(m, f);
                    // Strings and byte fields share one C++ type in the library; the declared type
                    // tells them apart, and bytes are shown as hex like ours.
                    if (f->type() == pb::FieldDescriptor::TYPE_BYTES) {
                        return msgjson::ToHex(reinterpret_cast<const uint8_t*>(s.data()), s.size());
                    }
                    return s;
                }
                case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                    // For an unset sub-message GetMessage returns the default instance, so the
                    // result is an object full of defaults rather than null.
                    return ProtoJson(rep ? r->GetRepeatedMessage(m, f, k) : r->GetMessage(m, f));
                default:
                    return nullptr;
            }
        };
        if (f->is_repeated()) {
            Json a = Json::array();
            // An empty list gives an empty array, not a missing key.
            for (int k = 0; k < r->FieldSize(m, f); ++k) a.push_back(scalar(k));
            out[key] = a;
        } else {
            out[key] = scalar(-1);
        }
    }
    return out;
}

// Sets in the reference message exactly what our writer writes for the
// values, so that its encoding has to equal ours byte for byte.
void SetAsWeWrite(const Json& values, pb::Message* m) {
    const pb::Descriptor* d = m->GetDescriptor();
    const pb::Reflection* r = m->GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->FindFieldByNumber(i + 1);
        // at() throws on a missing key, so values must be the complete output of ToJson; the
        // output of RandomJson has gaps.
        const Json& v = values.at(std::to_string(i + 1));
        auto bytes = [](const Json& hex) {
            std::vector<uint8_t> b;
            msgjson::FromHex(hex.get<std::string>(), b);
            return std::string(b.begin(), b.end());
        };
        if (f->is_repeated()) {
            // Elements are added whatever their value. Skipping a zero would shorten the list and
            // shift the elements after it, so leaving out defaults applies to single fields only.
            for (const Json& e : v) {
                switch (f->cpp_type()) {
                    case pb::FieldDescriptor::CPPTYPE_INT32:
                        r->AddInt32(m, f, e.get<int32_t>());
                        break;
                    case pb::FieldDescriptor::CPPTYPE_INT64:
                        r->AddInt64(m, f, e.get<int64_t>());
                        break;
                    case pb::FieldDescriptor::CPPTYPE_UINT32:
                        r->AddUInt32(m, f, e.get<uint32_t>());
                        break;
                    case pb::FieldDescriptor::CPPTYPE_UINT64:
                        r->AddUInt64(m, f, e.get<uint64_t>());
                        break;
                    case pb::FieldDescriptor::CPPTYPE_FLOAT:
                        r->AddFloat(m, f, static_cast<float>(e.get<double>()));
                        break;
                    case pb::FieldDescriptor::CPPTYPE_DOUBLE:
                        r->AddDouble(m, f, e.get<double>());
                        break;
                    case pb::FieldDescriptor::CPPTYPE_BOOL:
                        r->AddBool(m, f, e.get<bool>());
                        break;
                    case pb::FieldDescriptor::CPPTYPE_STRING:
                        r->AddString(m, f,
                                     f->type() == pb::FieldDescriptor::TYPE_BYTES ? bytes(e) : e.get<std::string>());
                        break;
                    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                        // AddMessage creates the element before its fields are set, so one that
                        // stays empty still counts and is written with length zero.
                        SetAsWeWrite(e, r->AddMessage(m, f));
                        break;
                    default:
                        break;
                }
            }
            continue;
        }
        switch (f->cpp_type()) {
            case pb::FieldDescriptor::CPPTYPE_INT32:
                // Setting a 0 would mark the field as present and the library would write it: for
                // field 1 the bytes 08 00, which our writer omits.
                if (v.get<int32_t>() != 0) r->SetInt32(m, f, v.get<int32_t>());
                break;
            case pb::FieldDescriptor::CPPTYPE_INT64:
                if (v.get<int64_t>() != 0) r->SetInt64(m, f, v.get<int64_t>());
                break;
            case pb::FieldDescriptor::CPPTYPE_UINT32:
                if (v.get<uint32_t>() != 0) r->SetUInt32(m, f, v.get<uint32_t>());
                break;
            case pb::FieldDescriptor::CPPTYPE_UINT64:
                if (v.get<uint64_t>() != 0) r->SetUInt64(m, f, v.get<uint64_t>());
                break;
            case pb::FieldDescriptor::CPPTYPE_FLOAT:
                // No test for zero here or for doubles: these are written even at 0, unlike the
                // integer and bool fields.
                r->SetFloat(m, f, static_cast<float>(v.get<double>()));
                break;
            case pb::FieldDescriptor::CPPTYPE_DOUBLE:
                r->SetDouble(m, f, v.get<double>());
                break;
            case pb::FieldDescriptor::CPPTYPE_BOOL:
                if (v.get<bool>()) r->SetBool(m, f, true);
                break;
            case pb::FieldDescriptor::CPPTYPE_STRING: {
                std::string s = f->type() == pb::FieldDescriptor::TYPE_BYTES ? bytes(v) : v.get<std::string>();
                if (!s.empty()) r->SetString(m, f, s);
                break;
            }
            case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
                // MutableMessage marks the field as present at once, so whether it should be there
                // can be decided only after it has been filled.
                pb::Message* sub = r->MutableMessage(m, f);
                SetAsWeWrite(v, sub);
                // Left in place, an empty sub-message would be written as a tag and a zero length.
                // One that has a single float field is not empty, since that field is set even at
                // 0 and takes at least 5 bytes, a tag and four bytes of value.
                if (sub->ByteSizeLong() == 0) r->ClearField(m, f);
                break;
            }
            default:
                break;
        }
    }
}

// Random reference values: fields set or not at random, explicit defaults
// and empty sub-messages included.
void RandomProto(pb::Message* m, Rng& rng, int depth) {
    const pb::Descriptor* d = m->GetDescriptor();
    const pb::Reflection* r = m->GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        // The number of values to set: 0 to 3 for a list, none below depth 6 so that recursive
        // classes end, and for a single field 1 in 60 percent of cases. One loop then serves both
        // kinds.
        size_t n = f->is_repeated() ? (depth > 6 ? 0 : rng.Below(4)) : (rng.Chance(60) ? 1 : 0);
        for (size_t k = 0; k < n; ++k) {
            bool rep = f->is_repeated();
            switch (f->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_INT32: {
                    // The cast loses nothing, because Int was given the int32 bounds.
                    auto v = static_cast<int32_t>(rng.Int(INT32_MIN, INT32_MAX));
                    rep ? r->AddInt32(m, f, v) : r->SetInt32(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_INT64: {
                    auto v = rng.Int(INT64_MIN, INT64_MAX);
                    rep ? r->AddInt64(m, f, v) : r->SetInt64(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_UINT32: {
                    auto v = static_cast<uint32_t>(rng.UInt(UINT32_MAX));
                    rep ? r->AddUInt32(m, f, v) : r->SetUInt32(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_UINT64: {
                    auto v = rng.UInt(UINT64_MAX);
                    rep ? r->AddUInt64(m, f, v) : r->SetUInt64(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_FLOAT: {
                    float v = rng.Float();
                    rep ? r->AddFloat(m, f, v) : r->SetFloat(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_DOUBLE: {
                    double v = rng.Double();
                    rep ? r->AddDouble(m, f, v) : r->SetDouble(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_BOOL: {
                    bool v = rng.Chance(50);
                    rep ? r->AddBool(m, f, v) : r->SetBool(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_STRING: {
                    std::string v;
                    // Blob bytes need not be valid UTF-8, so they are used for byte fields alone;
                    // string fields get Text.
                    if (f->type() == pb::FieldDescriptor::TYPE_BYTES) {
                        auto b = rng.Blob();
                        v.assign(b.begin(), b.end());
                    } else {
                        v = rng.Text();
                    }
                    rep ? r->AddString(m, f, v) : r->SetString(m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
                    // Either call makes the sub-message present, even if nothing is set in it
                    // afterwards.
                    pb::Message* sub = rep ? r->AddMessage(m, f) : r->MutableMessage(m, f);
                    // Left empty in 15 percent of cases, which puts a tag with length zero on the
                    // wire. For a single field our writer does not produce that, so our reader
                    // meets it only here.
                    if (!rng.Chance(15)) RandomProto(sub, rng, depth + 1);
                    break;
                }
                default:
                    break;
            }
        }
    }
}

// The .proto has the same layouts as our classes.
TEST_F(Reference, DescribesEveryClass) {
    // Our value type by the reference library's C++ type (1 int32 ... 10 message).
    const uint32_t codeOf[] = {0, 1, 2, 3, 4, 6, 5, 10, 0, 7, 8};
    for (const net::MessageType* type : net::MessageRegistry::Instance().Types()) {
        auto pm = New(type->name);
        ASSERT_NE(pm, nullptr) << type->name;
        const pb::Descriptor* d = pm->GetDescriptor();
        // Equal counts, together with finding each number from 1 up in the loop below, prove that
        // the numbers have no gaps. ProtoJson and SetAsWeWrite rely on that.
        ASSERT_EQ(static_cast<uint32_t>(d->field_count()), type->fieldCount) << type->name;
        std::unique_ptr<net::MessageBase> m(type->create());
        for (uint32_t i = 0; i < type->fieldCount; ++i) {
            const pb::FieldDescriptor* f = d->FindFieldByNumber(static_cast<int>(i + 1));
            ASSERT_NE(f, nullptr) << type->name << " field " << i + 1;
            const net::FieldSlot& s = m->Slot(i);
            // The table is indexed by the library's cpp_type. The two orders differ: the library
            // has double 5 and float 6 where we have float 5 and double 6, and its string 9 is our
            // 7. An enum maps to 0.
            uint32_t code = codeOf[f->cpp_type()];
            // Byte fields have the C++ type of strings, so the table alone would give the string
            // code.
            if (f->type() == pb::FieldDescriptor::TYPE_BYTES) code = net::kBytes;
            EXPECT_EQ(s.ValueType(), code) << type->name << " field " << i + 1;
            EXPECT_EQ(s.IsRepeated(), f->is_repeated()) << type->name << " field " << i + 1;
            // Null unless the field is a message. The code alone would not notice a field that
            // refers to the wrong class.
            if (f->message_type()) {
                EXPECT_EQ(f->message_type()->name(), s.GetTypeName()) << type->name << " field " << i + 1;
            }
        }
    }
}

// Two checks on the same bytes: the library must read the values we set, and a library message
// holding what we would write must encode to the same bytes. The first finds wrong values, the
// second finds differences that a reader forgives, such as a default that was written.
TEST_F(Reference, OurBytesReadTheSameAndMatchByteForByte) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    Rng rng(7);
    int failures = 0;
    for (const net::MessageType* type : r.Types()) {
        for (int round = 0; round < 6 && failures < 10; ++round) {
            std::unique_ptr<net::MessageBase> m(type->create());
            msgjson::FromJson(RandomJson(*type, rng, 0), *m);
            Json ours = msgjson::ToJson(*m);
            std::vector<uint8_t> bytes = r.Serialize(*m);
            // Built from iterators, so zero bytes inside the encoding do not end the string.
            std::string wire(bytes.begin(), bytes.end());

            auto parsed = New(type->name);
            if (!parsed->ParseFromString(wire)) {
                ++failures;
                ADD_FAILURE() << type->name << ": the reference library cannot parse our bytes";
                continue;
            }
            Json theirs = ProtoJson(*parsed);
            if (theirs != ours) {
                ++failures;
                ADD_FAILURE() << type->name << " round " << round << "\n  ours:      " << Short(ours)
                              << "\n  reference: " << Short(theirs);
                continue;
            }
            auto same = New(type->name);
            // Uses ours, the full JSON with defaults, as SetAsWeWrite needs a key for each field.
            SetAsWeWrite(ours, same.get());
            std::string reference;
            same->SerializeToString(&reference);
            if (reference != wire) {
                ++failures;
                ADD_FAILURE() << type->name << " round " << round
                              << ": encodings differ\n  ours:      " << msgjson::ToHex(bytes) << "\n  reference: "
                              << msgjson::ToHex(reinterpret_cast<const uint8_t*>(reference.data()), reference.size());
            }
        }
    }
}

// The opposite direction: the library writes and we read. Only values are compared, since the
// library also writes defaults that were set explicitly and our encoding of the same message can
// be shorter.
TEST_F(Reference, ReferenceBytesReadTheSame) {
    net::MessageRegistry& r = net::MessageRegistry::Instance();
    Rng rng(11);
    int failures = 0;
    for (const net::MessageType* type : r.Types()) {
        for (int round = 0; round < 6 && failures < 10; ++round) {
            auto pm = New(type->name);
            RandomProto(pm.get(), rng, 0);
            std::string wire;
            pm->SerializeToString(&wire);
            auto m = r.Deserialize(reinterpret_cast<const uint8_t*>(wire.data()), wire.size(), type->name);
            Json ours = msgjson::ToJson(*m);
            // Taken from the message that was written, not from a second parse, so our reader is
            // compared with the values themselves.
            Json theirs = ProtoJson(*pm);
            if (ours != theirs) {
                ++failures;
                ADD_FAILURE() << type->name << " round " << round << "\n  reference: " << Short(theirs)
                              << "\n  ours:      " << Short(ours);
            }
        }
    }
}

}  // namespace
