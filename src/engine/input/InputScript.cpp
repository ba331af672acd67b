/*
 * Plays a text script of input and checks against the frame counter. Parse turns each command line
 * into one or more steps sorted by frame, and Start registers Play as an event source, so it runs
 * whenever the sources do. Play pushes the due input events into the InputEvents queue and hands
 * the other steps to PlayCommand, which works through the hooks, the display and the log. An
 * unfinished wait holds back all later steps, and the frames it took are added to shift_, so the
 * script's spacing after it is kept. Parse or Load comes before Start, which looks at the steps to
 * decide whether to listen to the log.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/render/Raster.h"

namespace engine {

namespace {

// Low enough that a frame number plus a drag's length or the extra release frame stays far inside
// int.
constexpr int kMaxFrame = 100000000;
// Also the upper limit for the waits. A drag makes one step per frame, so this bounds how many
// steps one line can create.
constexpr int kMaxDragFrames = 100000;

// The words are views into the line, so they are valid while its text lives. None is empty, which
// lets callers read a word's first character unchecked.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be a decimal number within lo..hi: "12x" fails because strtol stops before
// its end. A leading plus is refused, and out is left alone on failure.
bool ParseInt(std::string_view w, int lo, int hi, int& out) {
    std::string s(w);
    if (s.empty() || s[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size() || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

// strtof also accepts "inf" and "nan", hence the finite check. Magnitudes above one million are
// refused, and out is written on success alone.
bool ParseFloat(std::string_view w, float& out) {
    std::string s(w);
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 1e6f) return false;
    out = v;
    return true;
}

// Names match in any letter case. The order of the tests matters: a single digit is the digit key,
// so "5" gives 53, while "13" reaches the numeric test at the end and gives code 13, Return.
int KeyByName(std::string_view name) {
    std::string n(name);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return KeyCode::A + (n[0] - 'a');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return KeyCode::Alpha0 + (n[0] - '0');
    if (n.size() >= 2 && n[0] == 'f') {
        int f = 0;
        // "f5" gives 282 + 5 - 1 = 286. A lone "f" was already taken as the letter, and "f13" is
        // out of range, matches nothing further down and ends as None.
        if (ParseInt(std::string_view(n).substr(1), 1, 12, f)) return KeyCode::F1 + f - 1;
    }
    struct Named {
        const char* name;
        int code;
    };
    static constexpr Named kNames[] = {
        {"return", KeyCode::Return},     {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},     {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},           {"space", KeyCode::Space},
        {"delete", KeyCode::Delete},     {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},    {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},  {"home", KeyCode::Home},
        {"end", KeyCode::End},           {"pageup", KeyCode::PageUp},
        {"pagedown", KeyCode::PageDown},
    };
    for (const Named& k : kNames)
        if (n == k.name) return k.code;
    int code = 0;
    // Lets a script name a key that has no word here, such as 271 for keypad Enter ("enter" is
    // Return).
    if (ParseInt(name, 1, 509, code)) return code;
    return KeyCode::None;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

// Default stream formatting, about six significant digits: 100 prints as "100" and 1000000 as
// "1e+06". It serves the log notes; the events keep the full float.
std::string Num(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

InputEvent Mouse(InputEvent::Type type, float x, float y) {
    InputEvent e;
    e.type = type;
    e.button = 0;
    e.position = Vector2(x, y);
    return e;
}

InputEvent Key(InputEvent::Type type, int code) {
    InputEvent e;
    e.type = type;
    e.keyCode = code;
    return e;
}

}  // namespace

namespace {
// One set of hooks shared by all scripts. SetHooks replaces the whole set, and PlayCommand tests
// each hook before calling it, so an unset one leads to a logged failure.
InputScript::Hooks& TheHooks() {
    static InputScript::Hooks hooks;
    return hooks;
}
// The log listener skips messages that begin with this, so a wait-log is not satisfied by the
// script's own output. Any new message logged here must begin with it too.
constexpr const char* kLogPrefix = "input script";
}  // namespace

void InputScript::SetHooks(Hooks hooks) { TheHooks() = std::move(hooks); }

// The registered callbacks capture this, so they have to be gone before the object is.
InputScript::~InputScript() { Stop(); }

// Steps are gathered in a local list and replace steps_ once the whole text has parsed. The first
// bad line ends the parse and leaves the previous steps in place.
bool InputScript::Parse(std::string_view text, std::string_view name, std::string* error) {
    std::vector<Step> steps;
    int lineNo = 0;
    size_t pos = 0;
    // The <= gives an empty text, or the end after a final newline, one pass with an empty line,
    // which is skipped. After the last line pos becomes size + 1 and ends the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::string_view line = raw;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Returns false so that callers can write "return fail(...)"; the message reads name:line:
        // what.
        auto fail = [&](const std::string& what) {
            if (error) *error = std::string(name) + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        // A comment may follow a command, except inside typed text.
        std::vector<std::string_view> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        int frame = 0;
        if (!ParseInt(w[0], 1, kMaxFrame, frame)) return fail("'" + std::string(w[0]) + "' is not a frame number");
        if (w.size() < 2) return fail("a command is missing after the frame number");
        std::string_view cmd = w[1];
        // Commands whose argument is the rest of the line (a name, a file or
        // a text), after a number of frames for the waits.
        if (cmd == "tap-on" || cmd == "press-on" || cmd == "screenshot" || cmd == "wait-log" || cmd == "wait-for" ||
            cmd == "wait-window" || cmd == "rows" || cmd == "command" || cmd == "mark" || cmd == "on-top" ||
            cmd == "layout") {
            const bool wait = cmd == "wait-log" || cmd == "wait-for" || cmd == "wait-window";
            std::string rest = Trim(line.substr(line.find(cmd) + cmd.size()));
            // The cut is at the first '#' anywhere, even inside a word: "tap-on Slot#3" looks for
            // "Slot". For wait-log and mark the '#' belongs to the text.
            if (cmd != "wait-log" && cmd != "mark")
                if (auto hash = rest.find('#'); hash != std::string::npos) rest = Trim(rest.substr(0, hash));
            Step s;
            s.frame = frame;
            s.line = lineNo;
            // Marks the step that announces its line in the log. Further steps from the same line,
            // such as a release, go without it, and PlayCommand tells them apart by that.
            s.first = true;
            if (wait) {
                const size_t gap = rest.find_first_of(" \t");
                // "wait-log 30 Level ready" gives limit 30 and leaves "Level ready" as the text.
                // With the number alone, rest becomes empty and is refused further down.
                if (!ParseInt(rest.substr(0, gap), 1, kMaxDragFrames, s.limit))
                    return fail(std::string(cmd) + " needs a whole number of frames from 1, then " +
                                (cmd == "wait-log" ? "the text" : "the name"));
                rest = gap == std::string::npos ? std::string() : Trim(rest.substr(gap));
            }
            // These arguments may contain spaces; the other commands of this group take exactly
            // one word.
            const bool wholeLine = cmd == "wait-log" || cmd == "command" || cmd == "mark";
            // layout NAME FILE: the window, then the file.
            std::string file;
            if (cmd == "layout") {
                const size_t gap = rest.find_first_of(" \t");
                if (gap == std::string::npos) return fail("layout needs the window's name, then a file name");
                file = Trim(rest.substr(gap));
                // "layout Bag bag.txt" leaves "Bag" in rest, checked below like any other name,
                // and "bag.txt" in file.
                rest = rest.substr(0, gap);
                if (file.find_first_of(" \t") != std::string::npos)
                    return fail("layout needs the window's name, then a file name");
            }
            if (rest.empty() || (!wholeLine && rest.find_first_of(" \t") != std::string::npos))
                return fail(std::string(cmd) + (cmd == "screenshot" ? " needs a file name"
                                                : cmd == "wait-log" ? " needs the text to wait for"
                                                : cmd == "command"  ? " needs the command's word"
                                                : cmd == "mark"     ? " needs the text to log"
                                                                    : " needs one object name"));
            if (!IsValidUtf8(rest)) return fail(std::string(cmd) + ": the text is not UTF-8");
            // tap-on and press-on share one kind; they differ in the release step that tap-on adds
            // below.
            s.kind = cmd == "tap-on" || cmd == "press-on" ? Kind::TapOn
                     : cmd == "screenshot"                ? Kind::Screenshot
                     : cmd == "wait-log"                  ? Kind::WaitLog
                     : cmd == "wait-for"                  ? Kind::WaitFor
                     : cmd == "wait-window"               ? Kind::WaitWindow
                     : cmd == "command"                   ? Kind::Command
                     : cmd == "mark"                      ? Kind::Mark
                     : cmd == "on-top"                    ? Kind::OnTop
                     : cmd == "layout"                    ? Kind::Layout
                                                          : Kind::Rows;
            s.arg = rest;
            s.file = file;
            s.note = std::string(cmd) + (wait ? " " + std::to_string(s.limit) : "") + " " + rest +
                     (file.empty() ? "" : " " + file);
            steps.push_back(std::move(s));
            if (cmd == "tap-on") {
                if (frame == kMaxFrame) return fail("the release falls after the last frame");
                Step up;
                up.frame = frame + 1;
                up.line = lineNo;
                // The element's place is unknown until the step plays, so the release takes the
                // pointer's position at that time; the zeros in the event are placeholders.
                up.atPointer = true;
                up.event = Mouse(InputEvent::Type::MouseUp, 0, 0);
                steps.push_back(std::move(up));
            }
            continue;
        }
        if (cmd == "type") {
            size_t at = line.find("type") + 4;
            std::string typed = Trim(line.substr(at));
            // Quotes keep leading and trailing spaces that Trim would remove. Only the outer pair
            // is taken off, so quotes inside are typed. Nothing is cut at '#', so a comment after
            // the text would be typed as well.
            if (!typed.empty() && typed.front() == '"') {
                if (typed.size() < 2 || typed.back() != '"') return fail("the typed text's closing quote is missing");
                typed = typed.substr(1, typed.size() - 2);
            }
            if (typed.empty()) return fail("type needs the text to type");
            if (!IsValidUtf8(typed)) return fail("the text to type is not UTF-8");
            Step s;
            s.frame = frame;
            s.line = lineNo;
            s.first = true;
            s.typesText = true;
            // The log gets the length in UTF-16 units, not the text itself.
            s.note = "type (" + std::to_string(Utf16Length(typed)) + " characters)";
            s.event.type = InputEvent::Type::Text;
            s.event.text = typed;
            steps.push_back(std::move(s));
            continue;
        }
        // Other commands: numbers or a key name, then at most a comment.
        std::vector<std::string_view> args;
        // Here a comment starts at a word that begins with '#'.
        for (size_t i = 2; i < w.size() && w[i][0] != '#'; ++i) args.push_back(w[i]);
        std::vector<float> nums;
        // Succeeds only with exactly count arguments, all of them numbers, so surplus words are an
        // error rather than ignored.
        auto numbers = [&](size_t count) {
            if (args.size() != count) return false;
            nums.assign(count, 0.0f);
            for (size_t i = 0; i < count; ++i)
                if (!ParseFloat(args[i], nums[i])) return false;
            return true;
        };
        auto add = [&](int f, InputEvent e, bool first, std::string note) {
            Step s;
            s.frame = f;
            s.line = lineNo;
            s.first = first;
            s.note = std::move(note);
            s.event = std::move(e);
            steps.push_back(std::move(s));
        };
        if (cmd == "tap" || cmd == "press") {
            if (!numbers(2)) return fail(std::string(cmd) + " needs X Y");
            std::string note = std::string(cmd) + " " + Num(nums[0]) + " " + Num(nums[1]);
            add(frame, Mouse(InputEvent::Type::MouseDown, nums[0], nums[1]), true, note);
            // The release comes one frame later, so the press is held across a frame boundary.
            if (cmd == "tap") add(frame + 1, Mouse(InputEvent::Type::MouseUp, nums[0], nums[1]), false, note);
        } else if (cmd == "release") {
            if (args.empty()) {
                add(frame, Mouse(InputEvent::Type::MouseUp, 0, 0), true, "release");
                // Without coordinates the button goes up wherever the pointer is when the step
                // plays.
                steps.back().atPointer = true;
            } else {
                if (!numbers(2)) return fail("release needs nothing or X Y");
                std::string note = "release " + Num(nums[0]) + " " + Num(nums[1]);
                // The move comes first in the same frame, so the pointer has reached the point
                // before the button goes up there.
                add(frame, Mouse(InputEvent::Type::MouseMove, nums[0], nums[1]), true, note);
                add(frame, Mouse(InputEvent::Type::MouseUp, nums[0], nums[1]), false, note);
            }
        } else if (cmd == "drag") {
            if (args.size() != 5) return fail("drag needs X1 Y1 X2 Y2 FRAMES");
            int k = 0;
            if (!ParseInt(args[4], 1, kMaxDragFrames, k)) return fail("drag needs a whole number of frames from 1");
            // The frame count is taken off so that numbers(4) sees just the coordinates.
            args.pop_back();
            if (!numbers(4)) return fail("drag needs X1 Y1 X2 Y2 FRAMES");
            if (frame > kMaxFrame - k) return fail("the drag ends past the last frame");
            std::string note = "drag " + Num(nums[0]) + " " + Num(nums[1]) + " to " + Num(nums[2]) + " " +
                               Num(nums[3]) + " over " + std::to_string(k) + " frames";
            add(frame, Mouse(InputEvent::Type::MouseDown, nums[0], nums[1]), true, note);
            for (int i = 1; i <= k; ++i) {
                // A drag at frame 10 from 0,0 to 100,40 over 4 frames presses at frame 10, moves
                // to 25,10 then 50,20 then 75,30 in frames 11 to 13, and in frame 14 moves to
                // 100,40 and releases.
                float t = float(i) / float(k);
                float x = nums[0] + (nums[2] - nums[0]) * t, y = nums[1] + (nums[3] - nums[1]) * t;
                // The last point is set outright, so rounding cannot leave it beside the place
                // where the button is released.
                if (i == k) x = nums[2], y = nums[3];
                add(frame + i, Mouse(InputEvent::Type::MouseMove, x, y), false, note);
            }
            add(frame + k, Mouse(InputEvent::Type::MouseUp, nums[2], nums[3]), false, note);
        } else if (cmd == "scroll") {
            if (!numbers(1)) return fail("scroll needs DY");
            InputEvent e;
            e.type = InputEvent::Type::MouseWheel;
            e.scroll = Vector2(0, nums[0]);
            add(frame, e, true, "scroll " + Num(nums[0]));
        } else if (cmd == "key") {
            if (args.size() != 1) return fail("key needs one key name");
            int code = KeyByName(args[0]);
            if (code == KeyCode::None) return fail("'" + std::string(args[0]) + "' is not a key name");
            std::string note = "key " + std::string(args[0]);
            add(frame, Key(InputEvent::Type::KeyDown, code), true, note);
            add(frame + 1, Key(InputEvent::Type::KeyUp, code), false, note);
        } else {
            return fail("unknown command '" + std::string(cmd) +
                        "' (tap, press, release, drag, scroll, type, key, tap-on, press-on, screenshot, wait-log, "
                        "wait-for, wait-window, rows, on-top, layout, command or mark)");
        }
        // Both commands have already added a step for frame + 1, but the failure discards the
        // whole local list.
        if (frame == kMaxFrame && (cmd == "tap" || cmd == "key")) return fail("the release falls after the last frame");
    }
    // Lines may stand in any frame order. The sort must be stable: steps of one frame keep the
    // script's order, which puts a drag's last move before its release.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    steps_ = std::move(steps);
    next_ = 0;
    return true;
}

bool InputScript::Load(const std::string& path, std::string* error) {
    std::string why;
    std::optional<std::string> text = ReadRegularFile(path, kMaxScriptBytes, &why);
    if (!text) {
        if (error) *error = "cannot read the input script " + path + ": " + why;
        return false;
    }
    return Parse(*text, path, error);
}

void InputScript::Start() {
    // Id 0 means not registered, which works because InputEvents hands out ids from 1. A second
    // Start therefore does not add Play twice.
    if (source_ == 0) source_ = InputEvents::AddSource([this] { Play(); });
    // Log lines are collected only for a script that has a wait-log step; otherwise recent_ would
    // be filled for nothing.
    const bool waits = std::any_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.kind == Kind::WaitLog; });
    if (waits && logListener_ == 0)
        logListener_ = Debug::AddListener([this](std::string_view message, std::string_view, LogType) {
            if (message.substr(0, std::char_traits<char>::length(kLogPrefix)) != kLogPrefix)
                recent_.emplace_back(message);
        });
}

// The place in the script is kept, so a later Start goes on with the step that was next.
void InputScript::Stop() {
    if (source_ != 0) InputEvents::RemoveSource(source_);
    if (logListener_ != 0) Debug::RemoveListener(logListener_);
    source_ = 0;
    logListener_ = 0;
}

// Records and logs the failure without stopping the script; the steps after it still play.
void InputScript::Fail(const Step& s, const std::string& why) {
    failed_ = true;
    Debug::LogError(std::string(kLogPrefix) + " line " + std::to_string(s.line) + ": " + why);
}

// The share of the frame's most common colour (to 5 bits a channel, so that
// a plain fill's dithering counts as one): "NN% #RRGGBB".
static std::string MostCommonColour(const FrameBuffer& fb) {
    std::unordered_map<uint32_t, int> counts;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) {
            const Color32 c = fb.GetPixel(x, y);
            // Clearing the low three bits of each channel puts near shades under one key: 200,
            // 100, 50 counts as #C86030.
            ++counts[(uint32_t(c.r & 0xf8) << 16) | (uint32_t(c.g & 0xf8) << 8) | uint32_t(c.b & 0xf8)];
        }
    uint32_t colour = 0;
    int most = 0;
    // A tie goes to the smaller colour value, so the result does not depend on the map's iteration
    // order.
    for (const auto& [key, n] : counts)
        if (n > most || (n == most && key < colour)) colour = key, most = n;
    const long total = long(fb.width()) * fb.height();
    char text[32];
    // The share is rounded down, so 2 pixels of 3 give 66%. An empty frame gives 0% and avoids a
    // division by zero.
    std::snprintf(text, sizeof text, "%ld%% #%06X", total > 0 ? long(most) * 100 / total : 0L, unsigned(colour));
    return text;
}

// Returns false only while a wait is unfinished, and Play then tries the same step again at its
// next call. True means done with, also when the step failed.
bool InputScript::PlayCommand(const Step& s, int frame) {
    const Hooks& hooks = TheHooks();
    std::string why;
    switch (s.kind) {
        case Kind::Event:
        // A mark needs no work here, since Play has already logged its note, which holds the text.
        case Kind::Mark:
            return true;
        case Kind::TapOn: {
            std::optional<Vector2> at = hooks.findElement ? hooks.findElement(s.arg, &why) : std::nullopt;
            if (!at) {
                Fail(s, "no visible element named " + s.arg + (why.empty() ? "" : " (" + why + ")"));
                // Nothing was pressed, so nothing is released.
                for (size_t i = next_ + 1; i < steps_.size(); ++i)
                    if (steps_[i].line == s.line && !steps_[i].first) {
                        steps_[i].dropped = true;
                        break;
                    }
                return true;
            }
            InputEvent move = Mouse(InputEvent::Type::MouseMove, at->x, at->y);
            // The pushes also update the stored pointer position, which the release of a tap-on
            // reads later.
            InputEvents::Push(std::move(move));
            InputEvents::Push(Mouse(InputEvent::Type::MouseDown, at->x, at->y));
            return true;
        }
        case Kind::Screenshot:
            if (!Display::SaveScreenshot(s.arg))
                Fail(s, "the screenshot " + s.arg + " was not written");
            else
                Debug::Log(std::string(kLogPrefix) + ": screenshot " + s.arg + ": " +
                           MostCommonColour(Display::frame()));
            return true;
        case Kind::Rows: {
            std::optional<int> rows = hooks.countRows ? hooks.countRows(s.arg, &why) : std::nullopt;
            if (!rows)
                Fail(s, "no rows of the window " + s.arg + (why.empty() ? "" : " (" + why + ")"));
            else
                Debug::Log(std::string(kLogPrefix) + ": window " + s.arg + " shows " + std::to_string(*rows) + " rows");
            return true;
        }
        case Kind::OnTop: {
            // Three outcomes: no value is a failure, an empty string means nothing lies over the
            // window, and a name is the covering window. Being covered is logged but is not a
            // failure.
            std::optional<std::string> over = hooks.coveringWindow ? hooks.coveringWindow(s.arg, &why) : std::nullopt;
            if (!over)
                Fail(s, "cannot tell what lies over the window " + s.arg + (why.empty() ? "" : " (" + why + ")"));
            else
                Debug::Log(std::string(kLogPrefix) + ": window " + s.arg +
                           (over->empty() ? " is on top" : " is covered by " + *over));
            return true;
        }
        case Kind::Layout:
            if (!hooks.writeLayout)
                Fail(s, "no layout of the window " + s.arg + " can be written");
            else if (!hooks.writeLayout(s.arg, s.file, &why))
                Fail(s, "no layout of the window " + s.arg + (why.empty() ? "" : " (" + why + ")"));
            else
                Debug::Log(std::string(kLogPrefix) + ": layout of the window " + s.arg + ": " + s.file);
            return true;
        case Kind::Command:
            if (!hooks.sendCommand)
                Fail(s, "no developer command line to send '" + s.arg + "'");
            else if (!hooks.sendCommand(s.arg, &why))
                Fail(s, "the command '" + s.arg + "' was not sent" + (why.empty() ? "" : " (" + why + ")"));
            return true;
        case Kind::WaitLog:
        case Kind::WaitFor:
        case Kind::WaitWindow: {
            // 0 stands for no wait in progress, which fits because script frames start at 1. The
            // count starts when the step is first tried, not at the frame written in the script.
            if (waitStart_ == 0) waitStart_ = frame;
            bool done = false;
            std::string missing;
            if (s.kind == Kind::WaitLog) {
                // recent_ is not emptied by a wait-log, so two in a row can match the same line,
                // or lines logged in either order.
                done = std::any_of(recent_.begin(), recent_.end(),
                                   [&](const std::string& l) { return l.find(s.arg) != std::string::npos; });
                missing = "no log line with '" + s.arg + "'";
            } else if (s.kind == Kind::WaitFor) {
                done = hooks.findElement && hooks.findElement(s.arg, &why).has_value();
                missing = "no visible element named " + s.arg;
            } else {
                done = hooks.isWindowOpen && hooks.isWindowOpen(s.arg);
                missing = "the window " + s.arg + " did not open";
            }
            const int waited = frame - waitStart_;
            // With a limit of 30 first tried at frame 100, the wait gives up at frame 130.
            if (!done && waited < s.limit) return false;
            if (!done) Fail(s, missing + " within " + std::to_string(s.limit) + " frames");
            // Later steps move by the time spent, also after a timeout. If the element appears at
            // frame 112 after a start at 100, shift_ grows by 12 and a step written for frame 105
            // plays at 117.
            shift_ += waited;
            waitStart_ = 0;
            return true;
        }
    }
    return true;
}

// Plays whatever is due, not just steps of the exact frame, so steps whose frame has passed are
// caught up in order.
void InputScript::Play() {
    const int frame = Time::frameCount();
    while (next_ < steps_.size() && steps_[next_].frame + shift_ <= frame) {
        Step& s = steps_[next_];
        // waitStart_ is set while a wait is being retried, so its note is logged once and not
        // again at each try.
        if (s.first && waitStart_ == 0) Debug::Log("input script: frame " + std::to_string(frame) + ": " + s.note);
        if (s.kind != Kind::Event) {
            // Leaves next_ where it is, so steps behind the wait stay back even when their frames
            // have come.
            if (!PlayCommand(s, frame)) return;
            ++next_;
            // A wait-log thus sees lines logged after the command before it had finished. Lines
            // logged while that command ran, or during a wait-for or wait-window, are gone.
            if (s.kind != Kind::WaitLog) recent_.clear();
            continue;
        }
        ++next_;
        if (s.dropped) continue;
        // Only the first step of a line clears, before its event is pushed, so lines caused by a
        // tap's press are still there after its release.
        if (s.first) recent_.clear();
        // A warning, not a failure: the text is pushed all the same.
        if (s.typesText && !TouchScreenKeyboard::visible())
            Debug::LogWarning("input script line " + std::to_string(s.line) +
                              ": no on-screen keyboard is open to type into");
        InputEvent e = s.event;
        // Push updates the pointer at once, so moves pushed earlier in this same pass already
        // count.
        if (s.atPointer) e.position = InputEvents::mousePosition();
        InputEvents::Push(std::move(e));
    }
}

}  // namespace engine
