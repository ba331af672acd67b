/*
 * Turns the command line into a ClientOptions and prints the matching help, both from one table.
 * ParseOptions looks each argument up in Table(), works out whether its value is inline or the
 * next argument, and passes it to the entry's reader, which checks it and stores it in the
 * options. A reader answers with an empty text on success or with the message that Fail prints.
 * OptionsHelp walks the same table, so an option added there is parsed and documented at once.
 */
#include "Options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "engine/render/Display.h"
#include "platform/Microphone.h"

namespace app {

namespace {

// Reads an option's value into the options; returns an empty text, or why
// the value is bad.
using ValueReader = std::function<std::string(std::string_view value, ClientOptions& out)>;

// Whether value is null decides the parsing as well as the help: an entry with a placeholder uses
// up the next argument when none is given inline, and a switch refuses an inline value.
struct OptionSpec {
    const char* name;   // with its leading "--"
    const char* value;  // the value's placeholder in the help; null for a switch
    const char* help;
    ValueReader read;  // for a switch, called with an empty value
};

std::string ReadFrames(std::string_view text, ClientOptions& out) {
    std::string s(text);
    char* end = nullptr;
    // strtol reports an overflow through errno but never clears it, so an older error would
    // otherwise make a good number look bad.
    errno = 0;
    // Empty text and any leading sign become -1 and fail the range test below, so "+5" is refused
    // although strtol would accept it.
    long v = s.empty() || s[0] == '-' || s[0] == '+' ? -1 : std::strtol(s.c_str(), &end, 10);
    // Comparing end with the text's end refuses trailing characters: for "12x" strtol stops at the
    // x. Zero frames are accepted, and the upper limit keeps the cast to int below from
    // overflowing.
    if (v < 0 || errno != 0 || end != s.c_str() + s.size() || v > 1000000000L)
        return "--frames needs a whole number of frames, not '" + s + "'";
    out.frames = int(v);
    return {};
}

std::string ReadSeconds(std::string_view text, ClientOptions& out) {
    std::string s(text);
    char* end = nullptr;
    errno = 0;
    double v = s.empty() ? 0 : std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", hence the isfinite test. Zero is refused, as a frame has
    // to advance the time, and 3600 itself is still allowed; "0.05" gives 0.05 and "1e-2" gives
    // 0.01.
    if (s.empty() || errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0 || v > 3600)
        return "--fixed-dt needs a positive number of seconds, not '" + s + "'";
    out.fixedDt = v;
    return {};
}

std::string ReadClockRate(std::string_view text, ClientOptions& out) {
    std::string s(text);
    char* end = nullptr;
    errno = 0;
    long v = s.empty() || s[0] == '-' || s[0] == '+' ? -1 : std::strtol(s.c_str(), &end, 10);
    // The -1 that stands for empty or signed text falls below 1, so the same test refuses it; "8"
    // passes, "9" and "2.5" do not.
    if (v < 1 || v > 8 || errno != 0 || end != s.c_str() + s.size())
        return "--clock-rate needs a whole number from 1 to 8, not '" + s + "'";
    out.clockRate = int(v);
    return {};
}

// A value that may be any text but an empty one.
ValueReader Text(std::string ClientOptions::*field, const char* what) {
    // The message is captured as a bare pointer and the reader lives as long as the static table,
    // so pass a string literal.
    return [field, what](std::string_view value, ClientOptions& out) -> std::string {
        if (value.empty()) return what;
        out.*field = std::string(value);
        return {};
    };
}

// The table is built on the first call and never changes afterwards, so pointers to its entries
// stay valid. Its order is the order of the help text.
const std::vector<OptionSpec>& Table() {
    static const std::vector<OptionSpec> table = {
        {"--frames", "N", "stop after N frames (default: run until interrupted)", ReadFrames},
        {"--fixed-dt", "S",
         "deterministic frames of S seconds each, as fast as they run (default: the real clock at 30 frames a "
         "second)",
         ReadSeconds},
        {"--clock-rate", "R",
         "the real clock run R (1 to 8) times as fast: 30 x R frames a second, each of a 30th of a second (for runs "
         "against development servers whose clocks run as fast; default: 1)",
         ReadClockRate},
        {"--data", "DIR", "the persistent data folder", Text(&ClientOptions::data, "--data needs a folder")},
        {"--scene", "NAME",
         "start the named scene (a developer option; default: the start scene); --scene list prints every "
         "scene with what it shows",
         Text(&ClientOptions::scene, "--scene needs a scene name")},
        {"--resources", "URL",
         "load the start-up files and configuration tables from that resource root first "
         "(http://HOST:PORT/res or http://HOST:PORT/FOLDER/res)",
         [](std::string_view v, ClientOptions& out) { return ParseResourcesValue(v, out.resources); }},
        {"--update", nullptr,
         "with --resources: first check the resource version against that root and run the resource updater "
         "(logs files, bytes and percent); its downloads wait for the player's word in the game",
         [](std::string_view, ClientOptions& out) -> std::string {
             out.update = true;
             return {};
         }},
        {"--server", "HOST:PORT",
         "the game's web service, where the sign-in fetches the server list (an IPv6 host as [ADDR]:PORT); "
         "the headless run then goes through the sign-in to the loading screen",
         [](std::string_view v, ClientOptions& out) { return ParseServerValue(v, out.server); }},
        {"--account", "URL",
         "the account service of the sign-in (and of the account scenes) at http://HOST:PORT (default: the native "
         "settings' address)",
         [](std::string_view v, ClientOptions& out) -> std::string {
             const std::string text(v);
             if (text.rfind("http://", 0) != 0 || text.size() <= 7 || text.back() == '/' ||
                 text.find_first_of("?#@ ", 7) != std::string::npos)
                 return "--account needs http://HOST:PORT, not '" + text + "'";
             out.account = text;
             return {};
         }},
        {"--screenshot", "FILE", "write the last frame as a PNG when the run ends",
         [](std::string_view v, ClientOptions& out) -> std::string {
             if (v.empty()) return "--screenshot needs a file name";
             out.display.screenshot = std::string(v);
             return {};
         }},
        {"--window", nullptr, "show the frames in a window (needs a display; closing it ends the run)",
         [](std::string_view, ClientOptions& out) -> std::string {
             out.display.window = true;
             return {};
         }},
        {"--renderer", "gl|software",
         "the backend that draws the frames (default: gl, OpenGL 3.3 headless through EGL, on a hardware "
         "driver; software where the OpenGL driver is a software rasteriser or there is none)",
         [](std::string_view v, ClientOptions& out) -> std::string {
             // The parsed kind serves only to check the name; the options keep the text itself.
             engine::RendererKind kind;
             if (!engine::Display::ParseRenderer(v, kind))
                 return "--renderer needs gl or software, not '" + std::string(v) + "'";
             out.display.renderer = std::string(v);
             return {};
         }},
        {"--input", "FILE",
         "replay the input script FILE from the first frame on (its lines: README); its X Y are pixels from "
         "the BOTTOM-left corner, y up: a point read off a screenshot (or a layout file), from the top-left, "
         "is tapped at X, (height - Y)",
         Text(&ClientOptions::inputScript, "--input needs a script file")},
        {"--microphone", "FILE",
         "record the chat's voice messages from the WAV file FILE (mono, 8000 Hz, at most 20 s; default: no "
         "microphone)",
         [](std::string_view v, ClientOptions& out) -> std::string {
             if (v.empty()) return "--microphone needs a WAV file";
             std::string error;
             // The file is read here just to check it, and the samples are dropped. A missing or
             // unsuitable recording thus ends the start with a message, while the options keep
             // only the file name.
             if (!platform::Microphone::ReadWavFile(std::string(v), &error)) return "--microphone: " + error;
             out.microphone = std::string(v);
             return {};
         }},
        {"--developer", nullptr,
         "let the developer shortcuts, command line and scene tree viewer work (off by default)",
         [](std::string_view, ClientOptions& out) -> std::string {
             out.developer = true;
             return {};
         }},
        {"--scene-view", "NAME",
         "the scene view the first map entry shows, as the scene state's pending view (a developer option; "
         "SceneInstanceView: the model show, AnimatedModelView: the intro scene)",
         Text(&ClientOptions::sceneView, "--scene-view needs a view name")},
        {"--log-packets", nullptr,
         "log every packet sent or received on the game's connections, a line each (its id and result code)",
         [](std::string_view, ClientOptions& out) -> std::string {
             out.logPackets = true;
             return {};
         }},
        {"--list-windows", nullptr,
         "print the registry names of the windows the feature modules provide, one a line, and exit",
         [](std::string_view, ClientOptions& out) -> std::string {
             out.listWindows = true;
             return {};
         }},
        {"--help", nullptr, "print this help and exit",
         [](std::string_view, ClientOptions& out) -> std::string {
             out.help = true;
             return {};
         }},
    };
    return table;
}

// The 2 is handed on by ParseOptions as its own result, which tells a bad command line from the 0
// of a good one.
int Fail(const std::string& message) {
    std::fprintf(stderr, "client: %s (client --help lists the options)\n", message.c_str());
    return 2;
}

}  // namespace

// Arguments are applied from left to right, so options read before a bad one are already stored in
// out when the call fails. For a plain setting given twice, such as --frames, the later value
// wins.
int ParseOptions(int argc, char** argv, ClientOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "-h") arg = "--help";
        std::string_view name = arg, value;
        bool inlineValue = false;
        // Only arguments starting with "--" are split, and at the first '=', so "--data=a=b" gives
        // the value "a=b". The inlineValue flag is needed because "--data=" has a value too, an
        // empty one, which must not make the parser take the next argument.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (const auto& s : Table())
            if (name == s.name) spec = &s;
        if (!spec) {
            // The messages quote argv[i] instead of name, so the user sees the argument as typed,
            // including any "=value" part.
            if (arg.rfind("-", 0) == 0) return Fail("unknown option '" + std::string(argv[i]) + "'");
            return Fail("unexpected argument '" + std::string(argv[i]) + "'");
        }
        if (!spec->value && inlineValue) return Fail(std::string(spec->name) + " takes no value");
        if (spec->value && !inlineValue) {
            if (i + 1 >= argc) return Fail("option " + std::string(spec->name) + " needs a value");
            // The next argument is taken whatever it looks like: "--frames --update" reports
            // '--update' as a bad number. Moving i on keeps the loop from reading the value as an
            // option.
            value = argv[++i];
        }
        if (std::string why = spec->read(value, out); !why.empty()) return Fail(why);
        // Help ends the parsing at once, so mistakes after it go unreported, while a mistake
        // before it still fails.
        if (out.help) return 0;
    }
    return 0;
}

std::string OptionsHelp() {
    std::string text =
        "usage: client [OPTION]...\n"
        "Runs the game client; headless unless --window is given.\n";
    for (const auto& s : Table()) {
        std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
        // The help texts start at column 24. "  --frames N" is 12 characters long and gets padded;
        // "  --renderer gl|software" already fills all 24 and gets two spaces instead, so the name
        // never runs into its text.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + s.help + "\n";
    }
    return text;
}

}  // namespace app
