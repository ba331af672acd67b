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
//
// The mouse arrives as a touch on the phone platforms (Input.h). Key names:
// a..z, 0..9, Return (or Enter), Escape, Backspace, Tab, Space, Delete,
// Up, Down, Left, Right, Home, End, PageUp, PageDown, F1..F12, or a key
// code number (1..509). Each command is logged when it plays; typed text
// is not (it may be a password), only its length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvents.h"

namespace engine {

class InputScript {
public:
    struct Step {
        int frame = 1;
        int line = 0;            // of the command, for the log
        bool first = false;      // the command's first event: logs it
        bool typesText = false;  // type: needs an open keyboard
        bool atPointer = false;  // takes the pointer's position when it plays
        std::string note;        // what the log says
        InputEvent event;
    };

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
    const std::vector<Step>& steps() const { return steps_; }

private:
    void Play();

    std::vector<Step> steps_;
    size_t next_ = 0;
    int source_ = 0;
};

}  // namespace engine
