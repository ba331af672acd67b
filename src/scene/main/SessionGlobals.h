// The session's values: the service endpoints and account texts of the
// current session (fields 13 to 29, one getter and setter each, with their
// defaults), the default profile that rewrites them, and the type resolver
// a downloaded data bundle may hand over for the scene's component
// bootstraps. Values 1 to 12 belong to the start-up side and are kept by
// number. Class-wide, main thread only; nothing resets them but Reset.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/connection/DeviceInfo.h"
#include "framework/mvc/Services.h"

namespace scene {

// Answers the type a scene component name stands for; none for a name it
// does not know. Handed over by a downloaded data bundle: what it answers
// is only ever looked up in the bootstrap's own table.
class ISceneTypeResolver {
public:
    virtual ~ISceneTypeResolver() = default;
    virtual std::optional<std::string> TypeByName(const std::string& name) const = 0;
};

class SessionGlobals {
public:
    using Text = std::optional<std::string>;

    // The fixed texts of the defaults and of the default profile.
    static constexpr const char* kTextA = "";
    static constexpr const char* kTextB = "0";
    static constexpr const char* kTextC = "ios";
    static constexpr const char* kDefault7 = framework::DeviceInfo::kDefaultNetworkState;
    static constexpr const char* kDefault13 = "";
    static constexpr const char* kDefault14 = "127.0.0.1";
    static constexpr const char* kDefault15 = "127.0.0.1";
    static constexpr const char* kDefault19 = "1";
    static constexpr const char* kDefault20 = "0";
    static constexpr const char* kDefault21 = "default";
    static constexpr const char* kDefault28 = "";
    // No account until the native sign-in names one (its login message is
    // taken only while the account text is empty).
    static constexpr const char* kProfile13 = "";
    static constexpr const char* kProfile14 = "127.0.0.1:8080";
    static constexpr const char* kProfile15 = "127.0.0.1:8081";
    static constexpr const char* kProfile21 = "default";
    static constexpr const char* kProfile25 = "dev";
    static constexpr int32_t kProfilePort = 8080;
    static constexpr const char* kProfile28Prefix = "http://";
    static constexpr const char* kProfile28Suffix = "/serverlist.json";
    static constexpr const char* kAccountDefaultText = "guest";

    static std::shared_ptr<ISceneTypeResolver> typeResolver;
    // The SDK account state's first int and first text.
    static int32_t accountStateInt;
    static Text accountStateText;

#define SCENE_SESSION_TEXT(n)                           \
    static Text GetString##n() { return string##n##_; } \
    static void SetString##n(Text v) { string##n##_ = std::move(v); }
#define SCENE_SESSION_INT(name, field)           \
    static int32_t Get##name() { return field; } \
    static void Set##name(int32_t v) { field = v; }
    SCENE_SESSION_TEXT(13)
    SCENE_SESSION_TEXT(14)
    SCENE_SESSION_TEXT(15)
    SCENE_SESSION_TEXT(16)
    SCENE_SESSION_TEXT(17)
    SCENE_SESSION_INT(Int18, int18_)
    SCENE_SESSION_INT(Int18B, int18B_)
    SCENE_SESSION_TEXT(19)
    SCENE_SESSION_TEXT(20)
    SCENE_SESSION_TEXT(21)
    SCENE_SESSION_INT(Int22, int22_)
    SCENE_SESSION_TEXT(23)
    SCENE_SESSION_TEXT(24)
    SCENE_SESSION_TEXT(25)
    SCENE_SESSION_INT(Int26, int26_)
    SCENE_SESSION_TEXT(27)
    SCENE_SESSION_TEXT(28)
    SCENE_SESSION_TEXT(29)
#undef SCENE_SESSION_TEXT
#undef SCENE_SESSION_INT

    static void ApplyDefaultProfile();
    static void SetAccountDefaults();

    // By field number, for the session-values service: texts of fields 5
    // to 10 and 13 to 29, integers of fields 4, 11, 12, 18 (its pair is
    // field 180), 22 and 26. Other numbers: no text, 0, writes kept by number.
    static Text GetText(int field);
    static void SetText(int field, Text value);
    static int32_t GetInt(int field);
    static void SetInt(int field, int32_t value);
    // The session-values service over these fields.
    static framework::ISessionValues& Service();

    // Back to the defaults (a new process; tests).
    static void Reset();

private:
    static Text* TextField(int field);
    static Text string13_, string14_, string15_, string16_, string17_, string19_, string20_, string21_, string23_,
        string24_, string25_, string27_, string28_, string29_;
    static int32_t int18_, int18B_, int22_, int26_;
    static std::map<int, Text> texts_;
    static std::map<int, int32_t> ints_;
};

}  // namespace scene
