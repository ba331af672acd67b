/*
 * Stores the session's values as class-wide statics and serves them through direct accessors and
 * by field number. A numbered text access first asks for a dedicated member and falls back to a
 * map; integers follow the same split through a switch. The service object has no state of its
 * own, so writes through it and through a setter meet in the same storage. The default profile
 * overwrites part of that storage, while a reset rewrites it all.
 */
#include "scene/main/SessionGlobals.h"

namespace scene {

std::shared_ptr<ISceneTypeResolver> SessionGlobals::typeResolver;
int32_t SessionGlobals::accountStateInt = 0;
SessionGlobals::Text SessionGlobals::accountStateText;
// Reset repeats these starting values by hand, so a changed default has to be changed in both
// places.
SessionGlobals::Text SessionGlobals::string13_ = kDefault13, SessionGlobals::string14_ = kDefault14,
                     SessionGlobals::string15_ = kDefault15, SessionGlobals::string16_, SessionGlobals::string17_,
                     SessionGlobals::string19_ = kDefault19, SessionGlobals::string20_ = kDefault20,
                     SessionGlobals::string21_ = kDefault21, SessionGlobals::string23_ = kTextB,
                     SessionGlobals::string24_ = kTextB, SessionGlobals::string25_ = kTextB,
                     SessionGlobals::string27_ = kTextC, SessionGlobals::string28_ = kDefault28,
                     SessionGlobals::string29_ = kTextA;
int32_t SessionGlobals::int18_ = 0, SessionGlobals::int18B_ = 0, SessionGlobals::int22_ = 0, SessionGlobals::int26_ = 0;
std::map<int, SessionGlobals::Text> SessionGlobals::texts_ = {{5, kTextA}, {7, kDefault7}};
std::map<int, int32_t> SessionGlobals::ints_;

namespace {

class Values final : public framework::ISessionValues {
public:
    std::optional<std::string> GetText(int field) const override { return SessionGlobals::GetText(field); }
    void SetText(int field, std::optional<std::string> value) override {
        SessionGlobals::SetText(field, std::move(value));
    }
    int32_t GetInt(int field) const override { return SessionGlobals::GetInt(field); }
    void SetInt(int field, int32_t value) override { SessionGlobals::SetInt(field, value); }
};

}  // namespace

void SessionGlobals::Reset() {
    typeResolver.reset();
    accountStateInt = 0;
    accountStateText.reset();
    texts_.clear();
    ints_.clear();
    texts_[5] = kTextA;
    texts_[7] = kDefault7;
    string13_ = kDefault13;
    string14_ = kDefault14;
    string15_ = kDefault15;
    string16_.reset();
    string17_.reset();
    int18_ = int18B_ = 0;
    string19_ = kDefault19;
    string20_ = kDefault20;
    string21_ = kDefault21;
    int22_ = 0;
    string23_ = string24_ = string25_ = kTextB;
    int26_ = 0;
    string27_ = kTextC;
    string28_ = kDefault28;
    string29_ = kTextA;
}

// Fields 16, 17 and 180, the values kept in the maps and the account state stay as they were, so
// this does not replace a reset.
void SessionGlobals::ApplyDefaultProfile() {
    string13_ = kProfile13;
    string14_ = kProfile14;
    string15_ = kProfile15;
    int18_ = kProfilePort;
    string19_ = kDefault19;
    string20_ = kDefault20;
    string21_ = kProfile21;
    int22_ = 0;
    string23_ = string24_ = kTextB;
    string25_ = kProfile25;
    int26_ = 0;
    string27_ = kTextC;
    // Has to follow the assignment of field 14, since it is built from that field's new text; run
    // earlier, it would pick up the previous host.
    string28_ = std::string(kProfile28Prefix) + string14_.value_or("") + kProfile28Suffix;
    string29_ = "";
}

void SessionGlobals::SetAccountDefaults() {
    accountStateInt = 1;
    accountStateText = kAccountDefaultText;
}

// Null means the number has no text member, which sends the caller to the map. That includes the
// integer fields: text 18 lands in the map and leaves integer 18 alone.
SessionGlobals::Text* SessionGlobals::TextField(int field) {
    switch (field) {
        case 13:
            return &string13_;
        case 14:
            return &string14_;
        case 15:
            return &string15_;
        case 16:
            return &string16_;
        case 17:
            return &string17_;
        case 19:
            return &string19_;
        case 20:
            return &string20_;
        case 21:
            return &string21_;
        case 23:
            return &string23_;
        case 24:
            return &string24_;
        case 25:
            return &string25_;
        case 27:
            return &string27_;
        case 28:
            return &string28_;
        case 29:
            return &string29_;
        default:
            return nullptr;
    }
}

SessionGlobals::Text SessionGlobals::GetText(int field) {
    if (Text* f = TextField(field)) return *f;
    auto it = texts_.find(field);
    // Looked up with find, so reading an unknown number adds no entry. A number stored without a
    // text reads the same as one never stored.
    return it == texts_.end() ? std::nullopt : it->second;
}

void SessionGlobals::SetText(int field, Text value) {
    if (Text* f = TextField(field)) {
        *f = std::move(value);
        return;
    }
    texts_[field] = std::move(value);
}

int32_t SessionGlobals::GetInt(int field) {
    switch (field) {
        case 18:
            return int18_;
        case 180:
            return int18B_;
        case 22:
            return int22_;
        case 26:
            return int26_;
        default: {
            auto it = ints_.find(field);
            return it == ints_.end() ? 0 : it->second;
        }
    }
}

void SessionGlobals::SetInt(int field, int32_t value) {
    switch (field) {
        case 18:
            int18_ = value;
            return;
        case 180:
            int18B_ = value;
            return;
        case 22:
            int22_ = value;
            return;
        case 26:
            int26_ = value;
            return;
        default:
            ints_[field] = value;
    }
}

framework::ISessionValues& SessionGlobals::Service() {
    // Made on the first call and kept until the program ends, so callers may hold the reference,
    // also across Reset.
    static Values values;
    return values;
}

}  // namespace scene
