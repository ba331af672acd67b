// Scripted input for end-to-end runs: a small text of timed taps, drags,
// keys and typed text, replayed through the input seam (InputEvents) so
// that it takes the very path a window's mouse and keyboard take.
//
// One command a line; '#' starts a comment; blank lines are skipped.
// FRAME is the engine frame (Time::frameCount, 1 for the first frame) in
// which the command's first event is sampled; X and Y are screen pixels
// with the origin at the bottom-left, y up:
//
//   FRAME tap X Y                  press at (X, Y), release in the next frame
//   FRAME press X Y                press and hold
//   FRAME release [X Y]            release (after moving to (X, Y) when given)
//   FRAME drag X1 Y1 X2 Y2 K       press at the first point, move in K equal
//                                  steps over the next K frames, release at
//                                  the second point in the last of them
//   FRAME scroll DY                the wheel, DY notches (positive: up)
//   FRAME type TEXT                types the rest of the line (UTF-8; put it
//                                  in double quotes to keep outer spaces;
//                                  an opening quote needs its closing one)
//                                  into the open on-screen keyboard
//   FRAME key NAME                 presses a key, releases it the next frame
//   FRAME tap-on NAME              press at the centre of the visible UI element
//                                  of that object name, release in the next
//                                  frame (Hooks::findElement; the client also
//                                  takes PARENT/CHILD: the first CHILD below
//                                  an element PARENT, for children named only
//                                  by their index; the name of a shown view of
//                                  the phone platform's toolkit; and A|B: the
//                                  first of the names found, for screens that
//                                  offer one step under different buttons)
//   FRAME press-on NAME            press there and hold (a long press ends
//                                  with a release)
//   FRAME screenshot FILE          writes the last drawn frame as a PNG and
//                                  logs the share of its most common colour
//                                  ("input script: screenshot FILE: 97% #F8F8F8")
//   FRAME wait-log FRAMES TEXT     later commands wait until a log line that
//                                  contains TEXT (the rest of the line) is
//                                  written after the command before this one
//                                  played, at most FRAMES frames
//   FRAME wait-for FRAMES NAME     later commands wait until a UI element of
//                                  that name is visible, at most FRAMES frames
//   FRAME wait-window FRAMES NAME  later commands wait until the window of that
//                                  registry name is open, at most FRAMES frames
//   FRAME rows NAME                logs the rows the open window NAME shows
//                                  ("input script: window NAME shows N rows";
//                                  Hooks::countRows)
//   FRAME on-top NAME              logs whether the open window NAME is drawn
//                                  over by another ("input script: window NAME
//                                  is on top" or "... is covered by OTHER";
//                                  Hooks::coveringWindow)
//   FRAME layout NAME FILE         writes what the open window NAME shows, one
//                                  element a line, to FILE (Hooks::writeLayout:
//                                  screen boxes, texts and their colours,
//                                  sprites), logs "input script: layout of
//                                  the window NAME: FILE"
//   FRAME mark TEXT                only logs TEXT (the rest of the line) with
//                                  the command's line, so that a reader of the
//                                  log knows where a part of the script begins
//   FRAME command TEXT             sends TEXT (the rest of the line: a word, then
//                                  whole-number arguments) as the developer's
//                                  command line sends a typed command
//                                  (Hooks::sendCommand)
//
// A wait moves every later command back by the frames it waited. A command
// that cannot do its part (no such element, a wait that ran out, no such
// window, a screenshot not written) logs one error line naming the script
// line, marks the script failed and the next command plays.
// The mouse arrives as a touch on the phone platforms (Input.h). Key names:
// a..z, 0..9, Return (or Enter), Escape, Backspace, Tab, Space, Delete,
// Up, Down, Left, Right, Home, End, PageUp, PageDown, F1..F12, or a key
// code number (1..509). Each command is logged when it plays; typed text
// is not (it may be a password), only its length.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvents.h"

namespace engine {

class InputScript {
public:
    enum class Kind { Event, TapOn, Screenshot, WaitLog, WaitFor, WaitWindow, Rows, Command, Mark, OnTop, Layout };
    struct Step {
        Kind kind = Kind::Event;
        std::string arg;   // the element, file, text or window the command names
        std::string file;  // layout: the file written
        int limit = 0;     // a wait's frames
        int frame = 1;
        int line = 0;            // of the command, for the log
        bool first = false;      // the command's first event: logs it
        bool typesText = false;  // type: needs an open keyboard
        bool atPointer = false;  // takes the pointer's position when it plays
        bool dropped = false;    // the release of a tap-on that found nothing
        std::string note;        // what the log says
        InputEvent event;
    };

    // What the commands that look at the UI ask of the layers above; each
    // gives nothing, with the reason in `why`, when it cannot answer.
    struct Hooks {
        // The screen point (pixels, y up) at the centre of the visible UI
        // element with that object name, where a press reaches it.
        std::function<std::optional<Vector2>(const std::string& name, std::string* why)> findElement;
        // Whether the window of that registry name is open.
        std::function<bool(const std::string& name)> isWindowOpen;
        // The filled rows and cells the open window of that name shows.
        std::function<std::optional<int>(const std::string& name, std::string* why)> countRows;
        // Sends a typed developer command as the developer's command line
        // does; false, with the reason, when it was not sent.
        std::function<bool(const std::string& text, std::string* why)> sendCommand;
        // The registry name of another open window drawn over the open window
        // of that name, empty when none is; nothing, with the reason, when it
        // cannot tell.
        std::function<std::optional<std::string>(const std::string& name, std::string* why)> coveringWindow;
        // Writes what the open window of that name shows to the file; false,
        // with the reason, when it cannot.
        std::function<bool(const std::string& name, const std::string& file, std::string* why)> writeLayout;
    };
    static void SetHooks(Hooks hooks);

    InputScript() = default;
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Replaces the steps with the script's; false (steps unchanged) with
    // "NAME:LINE: what is wrong" in `error` for a bad line.
    bool Parse(std::string_view text, std::string_view name, std::string* error);
    // Reads and parses a file; false with the reason in `error`. Only a
    // regular file of at most kMaxScriptBytes is read (engine::ReadRegularFile).
    static constexpr std::size_t kMaxScriptBytes = std::size_t(1) << 20;
    bool Load(const std::string& path, std::string* error);

    // Queues each step's event when its frame is sampled, from now on; steps
    // of frames already past are queued at the next sample.
    void Start();
    void Stop();
    bool playing() const { return source_ != 0; }
    bool finished() const { return next_ >= steps_.size(); }
    // A command could not do its part (its error line is in the log).
    bool failed() const { return failed_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    void Play();
    // Plays a step that is not an event; false while a wait goes on.
    bool PlayCommand(const Step& s, int frame);
    void Fail(const Step& s, const std::string& why);

    std::vector<Step> steps_;
    size_t next_ = 0;
    int source_ = 0;
    int logListener_ = 0;
    int shift_ = 0;                    // frames the waits so far have added
    int waitStart_ = 0;                // the frame the current wait began (0: none)
    std::vector<std::string> recent_;  // log lines since the last command played
    bool failed_ = false;
};

}  // namespace engine
