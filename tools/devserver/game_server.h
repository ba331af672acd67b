// The development game server: plays the server side of the log-in exchange
// on loopback (127.0.0.1 and ::1 only), with the project's framing and
// messages. For tests it can be scripted.
//
// Default behaviour per connection (docs/LOGIN.md tells the whole exchange):
//   login-server login (0)   -> login reply (1): this server's loopback address
//                               (the family the client came on), its port, no
//                               host name; the connection is then a login link
//   heartbeat 10999999       -> on a login link: a frame of that id, result code =
//                               server seconds, Msg0440 = the milliseconds
//   login request (2)        -> login reply (3) with two server entries and
//                               field 1 = 0 while the account has no role, 1
//                               once it has one; with a role, then the session
//                               data (5) and a clock message (440)
//   clock request 10999999   -> on a game link: a clock message: result code =
//                               server seconds, field 1 = the milliseconds
//   role query 10600103      -> with a role: the session data (unless sent on
//                               this connection) and a body-less reply of that
//                               id, code 0; without: the same reply, code 1. A
//                               query before the login request waits for it.
//   create role (4)          -> body-less reply (4): 0, or -1101 (name breaks
//                               the rules: 1..12 UTF-16 units of a-z, A-Z, 0-9,
//                               U+4E00..U+9FA5, no "GM"), -1102 (name taken),
//                               -1103 (the account has a role)
//   random name (725)        -> the name (726) of sex 1 or 2
//   anything else            -> logged, no answer
// With --chat the server is also the chat server whose endpoint it announces:
//   after the session data   -> the chat endpoint (879): this server's loopback
//                               address and port, two session texts
//   chat login (13)          -> the connection is a chat link (logged with the
//                               character id); no answer
//   heartbeat 10999999       -> on a chat link: logged ("chat heartbeat"), no answer
//   channel line (14)        -> on a chat link: the line back as a channel line (20)
//   private line (15)        -> on a chat link: the line back as a private line (22);
//                               a voice line (kind 2) keeps its voice under a new id
//   voice request (25)       -> on a chat link: the kept voice (26), or code -1
// The script action "chat" sends the endpoint announcement.
// With --world DIR (GameOptions::worldDir) the stateful world (world.h)
// keeps the accounts' roles and answers role creation, the login's role
// list, the session data and the core of the game by its rules; a script
// section for the same event still answers in its place (the main scene's
// entry, the character window's info request, a cast and a quest's taking
// and hand-in run both: world.h), and the
// server list names the user its query names.
// Unscripted, the main scene's first request (10400703) after entering the
// game announces the development players (as the script action
// "entities 3000" does).
// Roles live as long as the server: the empty account has the test role
// "测试角色"; every other account starts without one.
// With the world, every connection has its own writer thread: the world's
// frames wait in the connection's queue, so that the world never waits on
// a socket, and a client that falls more than 4 MiB behind is
// disconnected; the session's own frames go out after those waiting.
// A frame the client should never send (a length outside 12..16 MiB, a
// reserved field that is not 0, a sequence number out of turn) is logged and
// the connection closed.
//
// Script (--script FILE or FOLDER; a folder plays every *.script in it, in
// name order, as one script, where two files may not answer the same
// event): lines "on EVENT" start a section; the action lines
// after it run, in order, when the event happens, in place of the default
// answer. Events: connect, login, clock, message ID (also for the login
// server's 0, create 4, random name 725 and the role query 10600103), and
// message ID N: only the connection's Nth frame of that id, which then runs
// in place of the "message ID" section (a quest offered first and handed in
// later), message ID NAME=VALUE [NAME=VALUE ...]: the frames of that id
// whose fields have those values (as an expect line compares them), which
// then run in place of the other two, the section naming most fields when
// several match (a shop's list asked for by its shop id; a step of an
// entry: entryId=11 subEntryId=2), and command WORD: a typed developer command (message 12) whose
// word is WORD, which then runs in place of the "message 12" section (a
// state or window message the world sends only when the developer asks for
// it; the server logs every command's word). Actions:
//   login CODE [FIELD1 [WAIT]]  login reply with that result code (field 1,
//                            default the account's: 0 without a role, 1 with
//                            one; field 5, the seconds to wait, default 0)
//   redirect CODE [ADDR [PORT [HOST]]]  the login-server reply (1)
//   session                  the session-data message
//   clock CODE|now [MS]      a clock message
//   send ID CODE [HEX]       any frame (payload as hex digits)
//   repeat ID CODE HEX N     a frame whose payload is those bytes N times (a
//                            long payload without a long script line)
//   burst N ID CODE          N frames of that id in one write
//   split N                  later writes go out N bytes at a time (0: whole)
//   cut N                    later writes stop after N more bytes and the
//                            connection is closed there (an end of the stream
//                            at any byte of the replies; 0: at once)
//   raw HEX                  bytes as they are (bad frames for the client)
//   dump                     log the client's frame that started the section, as hex
//                            (length, header and payload): "frame 0c000000..."
//   reply CLASS CODE [NAME=VALUE ...]  a frame of the class with the named field
//                            values (module_script.h); CLASS@ID (a number or a
//                            feature constant) sends it under that id
//   expect CLASS [NAME=VALUE ...]  checks the client's frame that started the
//                            section against the class and the named values;
//                            the result goes to the record ("expect CLASS ok" or
//                            "expect CLASS failed (script line N): WHY") and the log
//   entities [MS]            the two development players (Msg0006) beside the own
//                            character and the first leg of their walk (Msg0009);
//                            with MS the next leg every MS milliseconds
//   walk                     the next leg of their walk
//   wait MS                  pause
//   close                    close the connection
//   reset                    close it with a reset (the client's next read fails)
// '#' starts a comment. A word that is the name of a whole-number constant of
// the feature names table (kModule01SecondReplyId) stands for its number.
// --record FILE writes every frame the server receives, one line each as it
// arrives ("frame ID HEX": length, header and payload), and the results of
// the expect actions, to FILE (flushed per line).
#pragma once

#include <atomic>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

class World;

struct GameScriptAction {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
    std::string file;  // of a folder's script: the file's name, for the log
};

struct GameScript {
    // Event ("connect", "login", "clock", "message 12", "command WORD") -> actions.
    std::map<std::string, std::vector<GameScriptAction>> sections;
    // Event -> the line of its first "on" line.
    std::map<std::string, int> sectionLines;
    // Parses a script; false with a one-line reason.
    static bool Parse(const std::string& text, GameScript& out, std::string* error);
    // Reads a script file, or every *.script file of a folder in name order
    // as one script; false with a one-line reason (a file that cannot be
    // read, a bad line naming its file, an event that two files answer
    // naming both files and lines, a folder without scripts).
    static bool Load(const std::string& path, GameScript& out, std::string* error);
    // "script line N", or "FILE line N" for an action of a folder's file.
    static std::string Where(const GameScriptAction& a);
};

struct GameOptions {
    int port = 0;      // 0: a free port (the same on both addresses)
    bool ipv4 = true;  // 127.0.0.1
    bool ipv6 = true;  // ::1
    GameScript script;
    bool neverAccept = false;  // listen, but never accept (connects hang)
    int clockEveryMs = 0;      // also push a clock message this often (0: never)
    bool verbose = false;
    // >= 0: also serve over HTTP the server list, the notice, the role
    // information and the device statistics (the game's own web service).
    int listsPort = -1;
    std::string serverListFile;  // served as the server list in place of the made one
    std::string recordFile;      // every received frame and expect result, a line each
    bool chat = false;           // also serve the chat endpoint and announce it
    // With a folder: the stateful world (world.h) keeps its state there and
    // answers the core of the game from the tables and the start file.
    std::string worldDir;
    std::string worldTables;
    std::string worldStart;
    // A fault planted in the world's store for the tests (world_store.h):
    // the Nth write of the first request of the id fails, or kills the server.
    int32_t faultRequest = 0;
    int faultWrite = 0;
    bool faultKill = false;
    // The tests' clock of the walks (World::SetWalkClockOffset).
    int64_t walkClockOffsetMs = 0;
    // The tests' seed of the world's dice (World::SeedDice; -1: a random one).
    int64_t seed = -1;
};

class GameServer {
public:
    explicit GameServer(GameOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool Start(std::string* error);
    void Stop();
    int port() const { return port_; }
    // Connections accepted and frames received so far.
    int connections() const { return connections_; }
    int badFrames() const { return badFrames_; }
    // Whether Start failed on the world's folder (another server keeps it,
    // its store is empty or damaged).
    bool worldRefused() const { return worldRefused_; }
    // The address of the server list (with --lists-port), else empty.
    std::string listsUrl() const;

private:
    struct Session;
    void AcceptLoop();
    void Serve(std::shared_ptr<Session> s);
    // The world's frame for the connection, to wait for its writer; a
    // connection that falls too far behind is disconnected.
    static void Queue(Session& s, const std::vector<uint8_t>& frame, const std::string& who);
    // The connection's writer: sends the waiting frames in order until the
    // session ends.
    static void SendQueued(Session& s);
    void Record(const std::string& line);
    void RecordFrame(int32_t id, const std::vector<uint8_t>& frame);

    GameOptions options_;
    std::vector<int> listenFds_;
    std::vector<int> holdFds_;  // fill the backlogs of a never-accepting port
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> badFrames_{0};
    std::thread acceptThread_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Session>> sessions_;
    std::mutex rolesMutex_;
    std::map<std::string, std::string> roles_{{"", "测试角色"}};  // account -> role name
    int randomNames_ = 0;
    // The name offered to each connection (its id) that has not yet made a
    // role or left: no other connection is offered it meanwhile.
    std::map<int, std::string> offeredNames_;
    std::mutex voiceMutex_;
    std::map<int64_t, std::pair<std::vector<uint8_t>, int32_t>> voices_;  // voice id -> data, seconds
    int64_t nextVoiceId_ = 9001;
    struct Lists;
    std::shared_ptr<Lists> lists_;
    std::unique_ptr<World> world_;
    bool worldRefused_ = false;
    std::mutex recordMutex_;
    std::unique_ptr<std::ofstream> record_;
};

// The "game" mode of the devserver program (its arguments after the mode name).
int RunGameMode(const std::vector<std::string>& args);

}  // namespace devserver
