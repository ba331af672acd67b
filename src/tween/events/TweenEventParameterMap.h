// Which options an event of each TweenEventKind may store, and the type of
// each option's value. The tween event component looks an option key up
// here to choose the typed array of its stored form.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tween {

// The 36 event kinds, each naming one entry operation of TweenEngine. The
// numbers are stored in scenes and must keep their values.
enum class TweenEventKind : int32_t {
    AudioFrom = 0,
    Audio = 1,
    AudioStep = 2,
    CameraFadeFrom = 3,
    CameraFade = 4,
    ColourFrom = 5,
    Colour = 6,
    ColourStep = 7,
    FadeFrom = 8,
    Fade = 9,
    FadeStep = 10,
    LookFrom = 11,
    Look = 12,
    LookStep = 13,
    MoveAdd = 14,
    MoveBy = 15,
    MoveFrom = 16,
    Move = 17,
    MoveStep = 18,
    PunchPosition = 19,
    PunchRotation = 20,
    PunchScale = 21,
    RotateAdd = 22,
    RotateBy = 23,
    RotateFrom = 24,
    Rotate = 25,
    RotateStep = 26,
    ScaleAdd = 27,
    ScaleBy = 28,
    ScaleFrom = 29,
    Scale = 30,
    ScaleStep = 31,
    ShakePosition = 32,
    ShakeRotation = 33,
    ShakeScale = 34,
    SoundShot = 35,
};

inline constexpr int kTweenEventKindCount = 36;

// The value type of a stored option. PointValue is a point given as a
// Vector3 or a Transform; PathValue a path given as points, as transforms,
// or as the name of a registered path.
enum class TweenOptionType {
    Int32,
    Float,
    Bool,
    String,
    GameObject,
    Vector3,
    Color,
    Space,
    Easing,
    Loop,
    AudioSource,
    AudioClip,
    Transform,
    PointValue,
    PathValue,
};

// The type tags of the options that take more than one kind of value;
// their names are what an editor shows.
struct TweenPointValue {
    static constexpr TweenOptionType type = TweenOptionType::PointValue;
    static constexpr std::array<std::string_view, 2> names = {"Vector3", "Transform"};
    static constexpr int32_t vectorChoice = 0;
    static constexpr int32_t transformChoice = 1;
};

struct TweenPathValue {
    static constexpr TweenOptionType type = TweenOptionType::PathValue;
    static constexpr std::array<std::string_view, 3> names = {"Vector3 path", "Transform path", "Path name"};
    static constexpr int32_t vectorChoice = 0;
    static constexpr int32_t transformChoice = 1;
    static constexpr int32_t pathNameChoice = 2;
};

class TweenEventParameterMap {
public:
    using Options = std::map<std::string, TweenOptionType, std::less<>>;

    // map()[kind][key]: built once, on first use.
    static const std::map<TweenEventKind, Options>& map();
    // The type of an option of a kind; KeyNotFoundError for a kind or key
    // the map does not hold.
    static TweenOptionType TypeOf(TweenEventKind kind, std::string_view key);
};

}  // namespace tween
