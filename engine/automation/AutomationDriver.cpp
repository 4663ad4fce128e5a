/*
 * Runs requests against an engine, given as text lines or C++ calls, and answers each with a JSON
 * object holding "ok" and either "result" or "error". A line goes from Execute through the verb
 * table to a handler, which converts the arguments and calls a Do method; most C++ methods call
 * the same Do method directly. Do methods report failure by throwing, and Guard turns the
 * exception into the error reply. Adapters attached to the driver supply screen positions, hit
 * tests, event logs and SDK control. Time moves only when a request runs frames.
 */
#include "engine/automation/AutomationDriver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/automation/CommandLine.h"
#include "engine/automation/FieldAccess.h"
#include "engine/automation/HierarchyDump.h"
#include "engine/automation/JsonMatch.h"
#include "engine/automation/NodeQuery.h"
#include "engine/automation/VerbError.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Json.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

// Limits that turn a typo ("wait 25000") into an error instead of a hung run.
constexpr long long kMaxFramesPerRequest = 1'000'000;
// Shared by wait, waitfor and the within part of expect.
constexpr double kMaxSecondsPerRequest = 3600;
// A drag also needs one frame for the press and one for the release, so the longest runs 602.
constexpr long long kMaxDragFrames = 600;
// Applies to the text form of waitfor when TIMEOUT is left out.
constexpr double kDefaultWaitForSeconds = 10;
// Kept as a constant because DoExpect puts it into its own errors: Execute sends expect lines past
// the code that adds a verb's usage.
constexpr const char* kExpectUsage = "expect [within SECONDS] REQUEST => VALUE | expect [within SECONDS] REQUEST !=> VALUE";

// References written by a scenario are paths from a scene root, inactive objects included.
class SceneResolver : public RefResolver {
 public:
  // Holds a reference to the world, so a resolver is made on the stack for one request and not
  // kept.
  explicit SceneResolver(const World& world) : world_(world) {}
  GameObject* ResolveObject(const std::string& path) const override { return NodeQuery(world_).Resolve(path); }

 private:
  const World& world_;
};

// Walks from the node towards the root and blames the nearest object that is itself switched off.
// If Menu is off, Canvas/Menu/Play is reported as inactive because of its parent Canvas/Menu,
// which tells the tester which object to look at.
std::string InactiveReason(const GameObject& node) {
  for (const Transform* t = node.transform(); t; t = t->parent())
    if (!t->gameObject()->activeSelf()) {
      if (t == node.transform()) return node.transform()->Path() + " is inactive";
      return node.transform()->Path() + " is inactive (its parent " + t->Path() + " is switched off)";
    }
  // Reached when no object on the way up is switched off by itself, so there is no parent to name.
  return node.transform()->Path() + " is inactive";
}

// For verbs that act as a player would, who cannot touch an inactive object. Verbs that inspect or
// change data, such as get, set and invoke, call Require alone and so work on inactive nodes too.
GameObject& RequireActive(const World& world, std::string_view path) {
  GameObject& node = NodeQuery(world).Require(path);
  if (!node.activeInHierarchy()) throw VerbError(InactiveReason(node));
  return node;
}

nlohmann::json Pixel(Vector2 p) { return nlohmann::json::array({p.x, p.y}); }

// Either direction counts: the topmost object under a tap may be a label inside the wanted node,
// or a parent that takes the touch for it.
bool Related(const GameObject& a, const GameObject& b) {
  return a.transform()->IsChildOf(b.transform()) || b.transform()->IsChildOf(a.transform());
}

// Splits "Type.member" for get/set/invoke style names.
std::pair<std::string, std::string> TypeAndMember(std::string_view text, std::string_view what) {
  // Splits at the first dot, so "Door.Open" gives "Door" and "Open", and "A.B.C" gives "A" and
  // "B.C". A missing dot, ".Open" and "Door." are refused, so neither half comes back empty.
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size())
    throw ArgumentError(std::string(what) + " must be <Type>.<name>, got \"" + std::string(text) + "\"");
  return {std::string(text.substr(0, dot)), std::string(text.substr(dot + 1))};
}

}  // namespace

// --- Construction and the verb table ---------------------------------------------------------

AutomationDriver::AutomationDriver() : AutomationDriver(Engine::Current()) {}

// Keeps a reference, so the engine must outlive the driver. The built-in handlers capture this, so
// the driver must also stay at one address for as long as they can be called.
AutomationDriver::AutomationDriver(Engine& engine) : engine_(engine) { RegisterBuiltins(); }

// Registering a name again replaces its entry, built-in verbs included. That changes what a text
// line does, but not the C++ methods that call their Do method directly: after a new "tap" is
// registered, Tap() still runs DoTap.
void AutomationDriver::RegisterVerb(std::string name, std::string usage, std::string help, Handler handler) {
  verbs_[std::move(name)] = Verb{std::move(usage), std::move(help), std::move(handler)};
}

bool AutomationDriver::HasVerb(std::string_view name) const { return verbs_.find(name) != verbs_.end(); }

// Brings both spellings of a command to one key: "GameManger::NextLevel" and
// "GameManger.NextLevel" both become the second. Adding, removing and calling a command must all
// go through here, or one spelling would miss what the other stored.
std::string AutomationDriver::CommandKey(std::string_view name) {
  std::string key(name);
  for (size_t at = key.find("::"); at != std::string::npos; at = key.find("::", at)) key.replace(at, 2, ".");
  return key;
}

void AutomationDriver::AddCommand(std::string name, CommandFn fn, std::string help) {
  // The key is taken before name is moved into the entry. The entry keeps the name as it was
  // registered, for help and error texts, and a second command with the same key replaces the
  // first.
  const std::string key = CommandKey(name);
  commands_[key] = Command{std::move(name), std::move(help), std::move(fn)};
}

void AutomationDriver::UnregisterCommand(std::string_view name) {
  // Removing a name that is not registered does nothing.
  if (auto it = commands_.find(CommandKey(name)); it != commands_.end()) commands_.erase(it);
}

// Locators are asked in the order they were added and the first that finds a point wins, so the
// order of these calls decides which kind is preferred.
void AutomationDriver::AddNodeLocator(std::string kind, NodeLocator locator) {
  locators_.push_back({std::move(kind), std::move(locator)});
}

// A source with a known name is replaced in its old place, so the order of the logs stays the
// same. Marks store positions by name, so the replacement is read from positions that its
// predecessor gave.
void AutomationDriver::AddEventSource(std::string name, EventSource source) {
  for (auto& [existing, s] : eventSources_)
    if (existing == name) {
      s = std::move(source);
      return;
    }
  eventSources_.emplace_back(std::move(name), std::move(source));
}

nlohmann::json AutomationDriver::Ok(nlohmann::json result) { return {{"ok", true}, {"result", std::move(result)}}; }

nlohmann::json AutomationDriver::Fail(std::string_view error) { return {{"ok", false}, {"error", std::string(error)}}; }

// The one place where exceptions become replies. A VerbError carries a text meant for the tester
// and is passed on as it is, such as "tap: Canvas/Play is inactive"; other exceptions get "failed:
// " in front, to show that the request broke rather than being refused. Guards can nest: expect
// runs its inner request through Execute, which has a Guard of its own.
nlohmann::json AutomationDriver::Guard(std::string_view verb, const std::function<nlohmann::json()>& body) {
  // Must exist before body runs, so that what the game logs during the request is collected.
  LogCapture capture;
  const std::string prefix = verb.empty() ? std::string() : std::string(verb) + ": ";
  nlohmann::json reply;
  try {
    reply = Ok(body());
  } catch (const VerbError& e) {
    reply = Fail(prefix + e.what());
  } catch (const std::exception& e) {
    reply = Fail(prefix + "failed: " + e.what());
  } catch (...) {
    reply = Fail(prefix + "failed with an unknown exception");
  }
  // Warnings and errors go along with a successful reply as well as a failed one; Info entries are
  // dropped. The "log" key is missing when there is nothing to tell, so a caller must not count on
  // it.
  nlohmann::json log = nlohmann::json::array();
  for (const LogEntry& entry : capture.Entries())
    if (entry.level != LogLevel::Info)
      log.push_back((entry.level == LogLevel::Warning ? "warning: " : "error: ") + entry.text);
  if (!log.empty()) reply["log"] = std::move(log);
  return reply;
}

// Handles one line: blank lines and comments succeed without doing anything, expect lines go to
// DoExpect with their text unsplit, and the rest is split into words and looked up in the verb
// table by the first word.
nlohmann::json AutomationDriver::Execute(std::string_view line) {
  if (CommandLine::IsBlankOrComment(line)) return Ok();
  // An expectation carries JSON after its arrow, which is not split into words.
  if (auto rest = ExpectationOf(line)) return Guard("expect", [&] { return DoExpect(*rest); });
  CommandLine parsed;
  try {
    parsed = CommandLine::Parse(line);
  } catch (const VerbError& e) {
    // No verb is known yet when the line does not split, so this error has no verb in front.
    return Fail(e.what());
  }
  // front() needs at least one word; lines without any were answered at the top.
  const std::string verb = parsed.words().front().text;
  auto it = verbs_.find(verb);
  if (it == verbs_.end()) return Fail("unknown verb \"" + verb + "\" (help lists the verbs)");
  // Copies: a handler may register verbs and so move the table's entries.
  const Handler handler = it->second.handler;
  const std::string usage = it->second.usage;
  // Skips the verb itself, so index 0 is the first argument in the handlers.
  const VerbArgs args(parsed, 1);
  return Guard(verb, [&] {
    try {
      // Only a wrong argument gets the usage text added, since that is where it helps; other
      // failures pass through to Guard unchanged. The C++ methods do not come this way, so their
      // argument errors carry no usage.
      return handler(args);
    } catch (const ArgumentError& e) {
      throw ArgumentError(std::string(e.what()) + " (usage: " + usage + ")");
    }
  });
}

// An indent of -1 writes the JSON without line breaks, and breaks inside strings are escaped, so
// one request gives exactly one line of reply.
std::string AutomationDriver::ExecuteLine(std::string_view line) {
  // Text from the game may hold bytes that are not UTF-8; they must not break the reply.
  return Execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Fills the verb table. The handlers limit the number of arguments and convert them, while most
// range checks are left to the Do methods, so that the text form and the C++ form obey the same
// limits.
void AutomationDriver::RegisterBuiltins() {
  RegisterVerb("step", "step [FRAMES]", "runs frames (1 by default) at the fixed step", [this](const VerbArgs& a) {
    a.AtMost(1);
    return DoStep(a.Has(0) ? a.Integer(0, "FRAMES") : 1);
  });
  RegisterVerb("wait", "wait SECONDS", "runs frames until SECONDS of game time have passed", [this](const VerbArgs& a) {
    a.AtMost(1);
    return DoWait(a.Number(0, "SECONDS"));
  });
  RegisterVerb("waitfor", "waitfor PATH [TIMEOUT]",
               "runs frames until the node exists and is active (at most TIMEOUT seconds, 10 by default)",
               [this](const VerbArgs& a) {
                 a.AtMost(2);
                 return DoWaitFor(a.Text(0, "PATH"), a.Has(1) ? a.Number(1, "TIMEOUT") : kDefaultWaitForSeconds);
               });
  RegisterVerb("info", "info", "frame count, game time, time scale, scene, screen size and seed", [this](const VerbArgs& a) {
    a.AtMost(0);
    nlohmann::json out = FrameInfo();
    out["timeScale"] = engine_.time().timeScale;
    out["scene"] = engine_.world().sceneName();
    out["screen"] = {engine_.screen().width, engine_.screen().height};
    out["seed"] = engine_.random().seed();
    return out;
  });
  RegisterVerb("find", "find name|path|type WHAT [all]", "objects by name, path from a root or component type; active only unless all",
               [this](const VerbArgs& a) {
                 a.AtMost(3);
                 // The label given to Text is empty here, as in similar places below, because Has
                 // has already shown that the argument is there.
                 if (a.Has(2) && a.Text(2, "") != "all") throw ArgumentError("the third argument can only be \"all\"");
                 return DoFind(a.Text(0, "name, path or type"), a.Text(1, "WHAT"), a.Has(2));
               });
  RegisterVerb("dump", "dump [PATH] [fields] [active]",
               "the hierarchy (or one branch) with active flags and components; fields adds their values, active leaves out inactive objects",
               [this](const VerbArgs& a) {
                 std::string path;
                 bool fields = false, activeOnly = false;
                 // The words may come in any order; one that is neither "fields" nor "active" is
                 // taken as the path, and a second such word is an error. "dump fields Canvas" and
                 // "dump Canvas fields" do the same.
                 for (const std::string& w : a.words()) {
                   if (w == "fields") fields = true;
                   else if (w == "active") activeOnly = true;
                   else if (path.empty()) path = w;
                   else throw ArgumentError("more than one path: \"" + path + "\" and \"" + w + "\"");
                 }
                 // The verb's flag says "active only" while DoDump asks whether to include
                 // inactive objects, hence the negation.
                 return DoDump(path, fields, !activeOnly);
               });
  RegisterVerb("get", "get PATH [Type[.field]]", "a registered field, all fields of a component, or the node's flags and components",
               [this](const VerbArgs& a) {
                 a.AtMost(2);
                 return DoGet(a.Text(0, "PATH"), a.Has(1) ? a.Text(1, "") : std::string());
               });
  RegisterVerb("set", "set PATH Type.field VALUE", "writes a registered field; VALUE is JSON (text that is not JSON is a string)",
               [this](const VerbArgs& a) {
                 const std::string& path = a.Text(0, "PATH");
                 const std::string& field = a.Text(1, "Type.field");
                 // Converted before the try, so an error in reading the argument itself does not
                 // start the second attempt as text.
                 const nlohmann::json value = a.Value(2, "VALUE");
                 try {
                   return DoSet(path, field, value);
                 } catch (const VerbError&) {
                   // "set X Text.text 150" means the text "150" to a tester; try it as text.
                   if (value.is_string()) throw;
                   // Second attempt with the raw words as a string. A value that already was a
                   // string would fail in the same way again, so it is rethrown above without a
                   // retry.
                   try {
                     return DoSet(path, field, nlohmann::json(a.Rest(2, "VALUE")));
                   } catch (const VerbError&) {
                   }
                   // The inner catch has ended here, so this rethrows the first error. The tester
                   // reads about the value as JSON, not about the attempt made on their behalf.
                   throw;
                 }
               });
  RegisterVerb("tap", "tap PATH[@FX,FY]", "taps a widget or a collider where a player would, or a point of a widget (2 frames)", [this](const VerbArgs& a) {
    a.AtMost(1);
    return DoTap(a.Text(0, "PATH"));
  });
  // The handlers copy the pointer kind, not the text; that holds because it points to a string
  // literal, which lives as long as the program.
  for (const char* kind : {"press", "move", "release"}) {
    RegisterVerb(kind, std::string(kind) + " X Y", std::string("pointer ") + kind + " at a screen pixel, origin bottom left (1 frame)",
                 [this, kind](const VerbArgs& a) {
                   a.AtMost(2);
                   const Vector2 p{static_cast<float>(a.Number(0, "X")), static_cast<float>(a.Number(1, "Y"))};
                   return DoPointer(kind, p);
                 });
  }
  RegisterVerb("drag", "drag FROM TO [FRAMES]", "presses at FROM, moves to TO over FRAMES frames (10), releases; FROM and TO are node paths, PATH@FX,FY or X,Y",
               [this](const VerbArgs& a) {
                 a.AtMost(3);
                 return DoDrag(a.Text(0, "FROM"), a.Text(1, "TO"), a.Has(2) ? a.Integer(2, "FRAMES") : 10);
               });
  RegisterVerb("slider", "slider PATH VALUE", "sets a slider's value as a drag would, with its listeners", [this](const VerbArgs& a) {
    a.AtMost(2);
    return DoSlider(a.Text(0, "PATH"), a.Number(1, "VALUE"));
  });
  RegisterVerb("back", "back", "presses and releases the back key (2 frames)", [this](const VerbArgs& a) {
    a.AtMost(0);
    return DoBack();
  });
  RegisterVerb("prefs", "prefs get KEY [int|float|string] | prefs set KEY int|float|string VALUE | prefs delete KEY",
               "reads and writes saved keys; writes are saved at once", [this](const VerbArgs& a) {
                 const std::string& op = a.Text(0, "get, set or delete");
                 if (op == "get") {
                   a.AtMost(3);
                   return DoPrefsGet(a.Text(1, "KEY"), a.Has(2) ? a.Text(2, "") : std::string());
                 }
                 // Rest takes the remainder of the line after the type, so a string with spaces
                 // needs no argument limit here: in "prefs set name string Big Red" the value is
                 // "Big Red".
                 if (op == "set") return DoPrefsSet(a.Text(1, "KEY"), a.Text(2, "TYPE"), a.Rest(3, "VALUE"));
                 if (op == "delete") {
                   a.AtMost(2);
                   return DoPrefsDelete(a.Text(1, "KEY"));
                 }
                 throw ArgumentError("unknown prefs operation \"" + op + "\"");
               });
  RegisterVerb("seed", "seed N", "reseeds the engine's random source, so the next picks repeat", [this](const VerbArgs& a) {
    a.AtMost(1);
    const std::uint64_t seed = a.Unsigned(0, "N");
    engine_.random().Seed(seed);
    return nlohmann::json(seed);
  });
  RegisterVerb("mark", "mark", "a mark in every event log, for events since MARK", [this](const VerbArgs& a) {
    a.AtMost(0);
    // Mark() returns a complete reply of its own. Only its result is taken out, or Guard would
    // wrap one reply inside another.
    return Mark()["result"];
  });
  RegisterVerb("events", "events [since MARK] [SOURCE]",
               "analytics records and SDK calls since a mark (the last one by default, 0 for all)", [this](const VerbArgs& a) {
                 std::optional<std::uint64_t> mark;
                 std::string source;
                 for (size_t i = 0; i < a.size(); ++i) {
                   // "since" also uses up the next word through ++i, so "events since 3 sdk" gives
                   // mark 3 and source "sdk". Without "since" the mark stays empty and DoEvents
                   // picks the latest one.
                   if (a.Text(i, "") == "since") mark = a.Unsigned(++i, "MARK");
                   else if (source.empty()) source = a.Text(i, "");
                   else throw ArgumentError("more than one source: \"" + source + "\" and \"" + a.Text(i, "") + "\"");
                 }
                 return DoEvents(mark, source);
               });
  RegisterVerb("sdk", "sdk ready|complete|close|fail [CODE]|state",
               "drives the SDK stand-ins: ready now; the ad on screen watched, closed early or failed", [this](const VerbArgs& a) {
                 a.AtMost(2);
                 const std::string& action = a.Text(0, "ACTION");
                 if (a.Has(1) && action != "fail") throw ArgumentError("only fail takes a code");
                 const long long code = a.Has(1) ? a.Integer(1, "CODE") : 1;
                 // Checked while the value is still a long long, because the cast to int below
                 // would silently change a larger one.
                 if (code < INT_MIN || code > INT_MAX) throw ArgumentError("CODE is out of range");
                 return DoSdk(action, static_cast<int>(code));
               });
  RegisterVerb("screenshot", "screenshot PATH", "writes the current frame as a PNG (windowed runs)", [this](const VerbArgs& a) {
    a.AtMost(1);
    return DoScreenshot(a.Text(0, "PATH"));
  });
  // No limit on the number of words: everything after the name goes to the command, which judges
  // its own arguments.
  RegisterVerb("call", "call NAME [ARGS...]", "calls a named command of the game (GameManger::NextLevel or GameManger.NextLevel)",
               [this](const VerbArgs& a) { return DoCall(a.Text(0, "NAME"), a.From(1)); });
  RegisterVerb("invoke", "invoke PATH Type.Method [ARG]", "calls a registered event method of a component", [this](const VerbArgs& a) {
    a.AtMost(3);
    return DoInvoke(a.Text(0, "PATH"), a.Text(1, "Type.Method"), a.Has(2) ? a.Text(2, "") : std::string());
  });
  // Execute reads expectations whole (ExpectationOf); this entry gives them usage and help.
  RegisterVerb("expect", kExpectUsage, "runs REQUEST and answers an error unless its result matches VALUE (or, with !=>, does not); within SECONDS runs frames until it does",
               [this](const VerbArgs& a) { return DoExpect(a.Rest(0, "REQUEST")); });
  RegisterVerb("help", "help [VERB]", "the verbs and commands, or one verb", [this](const VerbArgs& a) {
    a.AtMost(1);
    return DoHelp(a.Has(0) ? a.Text(0, "") : std::string());
  });
  RegisterVerb("quit", "quit", "ends the automation session and asks the game to quit", [this](const VerbArgs& a) {
    a.AtMost(0);
    // Quitting is only requested here: no frame is run, so the reply to this request is still made
    // in the normal way.
    quitting_ = true;
    engine_.RequestQuit();
    return nlohmann::json(nullptr);
  });
}

// --- The C++ face: one method per verb ------------------------------------------------------

nlohmann::json AutomationDriver::Step(long long frames) {
  // The methods from here on skip the splitting of a line and go to the Do method under a Guard,
  // so they throw no request errors and return the same kind of reply as a text line.
  return Guard("step", [&] { return DoStep(frames); });
}
nlohmann::json AutomationDriver::Wait(double seconds) {
  return Guard("wait", [&] { return DoWait(seconds); });
}
nlohmann::json AutomationDriver::WaitFor(std::string_view path, double timeoutSeconds) {
  return Guard("waitfor", [&] { return DoWaitFor(path, timeoutSeconds); });
}
// This verb has no Do method, its body is in the verb table, so the call goes through Execute.
// Seed and Quit do the same.
nlohmann::json AutomationDriver::Info() { return Execute("info"); }
nlohmann::json AutomationDriver::Find(std::string_view by, std::string_view what, bool includeInactive) {
  return Guard("find", [&] { return DoFind(by, what, includeInactive); });
}
nlohmann::json AutomationDriver::Dump(std::string_view path, bool fields, bool includeInactive) {
  return Guard("dump", [&] { return DoDump(path, fields, includeInactive); });
}
nlohmann::json AutomationDriver::Get(std::string_view path, std::string_view typeDotField) {
  return Guard("get", [&] { return DoGet(path, typeDotField); });
}
nlohmann::json AutomationDriver::Set(std::string_view path, std::string_view typeDotField, const nlohmann::json& value) {
  return Guard("set", [&] { return DoSet(path, typeDotField, value); });
}
nlohmann::json AutomationDriver::Tap(std::string_view path) {
  return Guard("tap", [&] { return DoTap(path); });
}
nlohmann::json AutomationDriver::Press(Vector2 pixel) {
  return Guard("press", [&] { return DoPointer("press", pixel); });
}
nlohmann::json AutomationDriver::Move(Vector2 pixel) {
  return Guard("move", [&] { return DoPointer("move", pixel); });
}
nlohmann::json AutomationDriver::Release(Vector2 pixel) {
  return Guard("release", [&] { return DoPointer("release", pixel); });
}
nlohmann::json AutomationDriver::Drag(std::string_view from, std::string_view to, long long frames) {
  return Guard("drag", [&] { return DoDrag(from, to, frames); });
}
nlohmann::json AutomationDriver::Slider(std::string_view path, double value) {
  return Guard("slider", [&] { return DoSlider(path, value); });
}
nlohmann::json AutomationDriver::Back() {
  return Guard("back", [&] { return DoBack(); });
}
nlohmann::json AutomationDriver::PrefsGet(std::string_view key, std::string_view type) {
  return Guard("prefs", [&] { return DoPrefsGet(key, type); });
}
nlohmann::json AutomationDriver::PrefsSet(std::string_view key, std::string_view type, std::string_view value) {
  return Guard("prefs", [&] { return DoPrefsSet(key, type, value); });
}
nlohmann::json AutomationDriver::PrefsDelete(std::string_view key) {
  return Guard("prefs", [&] { return DoPrefsDelete(key); });
}
nlohmann::json AutomationDriver::Seed(std::uint64_t seed) { return Execute("seed " + std::to_string(seed)); }
// Notes the current position of each attached event log under one number. Marks count from 1, and
// the number returned is what DoEvents expects later.
nlohmann::json AutomationDriver::Mark() {
  return Guard("mark", [&] {
    std::map<std::string, std::uint64_t, std::less<>> positions;
    for (const auto& [name, source] : eventSources_) positions[name] = source.position();
    marks_.push_back(std::move(positions));
    // Only the latest kKeepMarks marks are held. Counting the dropped ones lets the rest keep
    // their numbers although their index in marks_ moves down by one.
    if (marks_.size() > kKeepMarks) {
      marks_.pop_front();
      ++marksDropped_;
    }
    return nlohmann::json(MarksTaken());
  });
}
nlohmann::json AutomationDriver::Events(std::optional<std::uint64_t> mark, std::string_view source) {
  return Guard("events", [&] { return DoEvents(mark, source); });
}
nlohmann::json AutomationDriver::Sdk(std::string_view action, int errorCode) {
  return Guard("sdk", [&] { return DoSdk(action, errorCode); });
}
nlohmann::json AutomationDriver::Screenshot(std::string_view path) {
  return Guard("screenshot", [&] { return DoScreenshot(path); });
}
nlohmann::json AutomationDriver::Call(std::string_view name, const std::vector<std::string>& args) {
  return Guard("call", [&] { return DoCall(name, VerbArgs(args)); });
}
nlohmann::json AutomationDriver::Invoke(std::string_view path, std::string_view typeDotMethod, std::string_view arg) {
  return Guard("invoke", [&] { return DoInvoke(path, typeDotMethod, arg); });
}
// Builds the text form, since DoExpect works on text. dump() writes the expected value as JSON, so
// its type survives the trip: the number 5 becomes => 5 and the string "5" becomes => "5" with its
// quotes.
nlohmann::json AutomationDriver::Expect(std::string_view request, const nlohmann::json& expected, bool negated) {
  return Execute("expect " + std::string(request) + (negated ? " !=> " : " => ") + expected.dump());
}
nlohmann::json AutomationDriver::Help(std::string_view verb) {
  return Guard("help", [&] { return DoHelp(verb); });
}
nlohmann::json AutomationDriver::Quit() { return Execute("quit"); }

// --- Time ------------------------------------------------------------------------------------

nlohmann::json AutomationDriver::FrameInfo() const {
  const TimeState& t = engine_.time();
  return {{"frame", t.frameCount}, {"time", t.time}, {"unscaledTime", t.unscaledTime}};
}

// 0 frames is allowed and just reports the current frame.
nlohmann::json AutomationDriver::DoStep(long long frames) {
  if (frames < 0 || frames > kMaxFramesPerRequest)
    throw ArgumentError("FRAMES must be 0 to " + std::to_string(kMaxFramesPerRequest) + ", got " + std::to_string(frames));
  // The cast cannot overflow, because the count was held to at most 1,000,000 above.
  engine_.RunFrames(static_cast<int>(frames));
  return FrameInfo();
}

nlohmann::json AutomationDriver::DoWait(double seconds) {
  // isfinite has to be asked as well: NaN is neither below 0 nor above the limit, so the two
  // comparisons alone would let it through.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxSecondsPerRequest)
    throw ArgumentError("SECONDS must be 0 to " + std::to_string(static_cast<int>(kMaxSecondsPerRequest)));
  const int64_t before = engine_.time().frameCount;
  engine_.RunSeconds(static_cast<float>(seconds));
  nlohmann::json out = FrameInfo();
  // The number of frames that really ran, taken from the counter, since it depends on the step
  // length and the time scale.
  out["frames"] = engine_.time().frameCount - before;
  return out;
}

// Checks first and steps afterwards, so a node that is already active answers with 0 frames, and a
// timeout of 0 tests the present frame without running any.
nlohmann::json AutomationDriver::DoWaitFor(std::string_view path, double timeoutSeconds) {
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds < 0 || timeoutSeconds > kMaxSecondsPerRequest)
    throw ArgumentError("TIMEOUT must be 0 to " + std::to_string(static_cast<int>(kMaxSecondsPerRequest)));
  // Unscaled time is measured, so a game that has set its time scale to 0 still reaches the
  // timeout.
  const double start = engine_.time().unscaledTime;
  const int64_t before = engine_.time().frameCount;
  // Game time at the fixed step, so the same scenario waits the same frames on every machine.
  while (true) {
    if (GameObject* go = NodeQuery(engine_.world()).Resolve(path); go && go->activeInHierarchy()) {
      nlohmann::json out = FrameInfo();
      out["frames"] = engine_.time().frameCount - before;
      out["node"] = NodeQuery::Describe(*go);
      return out;
    }
    // The small tolerance makes up for rounding in the summed frame times: with a timeout of 1, an
    // elapsed 0.9999999 counts as reached instead of costing one more frame. A requested quit ends
    // the wait early with the same error.
    if (engine_.time().unscaledTime - start >= timeoutSeconds - 1e-6 || engine_.quitRequested()) break;
    engine_.Step();
  }
  // Looked up once more to tell the two failures apart: the node is there but inactive, or it is
  // not there at all.
  GameObject* go = NodeQuery(engine_.world()).Resolve(path);
  throw VerbError(std::string(path) + (go ? " stayed inactive" : " did not appear") + " within " +
                  std::to_string(timeoutSeconds) + " s");
}

// --- Objects and fields ---------------------------------------------------------------------

nlohmann::json AutomationDriver::DoFind(std::string_view by, std::string_view what, bool includeInactive) {
  const NodeQuery query(engine_.world());
  if (by == "name") return NodeQuery::DescribeAll(query.ByName(what, includeInactive));
  if (by == "path") return NodeQuery::DescribeAll(query.ByPath(what, includeInactive));
  if (by == "type") return NodeQuery::DescribeAll(query.ByType(what, includeInactive));
  throw ArgumentError("find by \"" + std::string(by) + "\"? use name, path or type");
}

nlohmann::json AutomationDriver::DoDump(std::string_view path, bool fields, bool includeInactive) {
  // The options take the inactive flag first, the reverse of this method's parameters; both are
  // bool, so a swap would compile unnoticed.
  const HierarchyDump::Options options{includeInactive, fields};
  if (path.empty()) return HierarchyDump::Scene(engine_.world(), options);
  return HierarchyDump::Node(NodeQuery(engine_.world()).Require(path), options);
}

// Without a type the answer is a summary of the node with its component names; otherwise
// FieldAccess reads the component or the field. Inactive nodes can be read too.
nlohmann::json AutomationDriver::DoGet(std::string_view path, std::string_view typeDotField) {
  const GameObject& node = NodeQuery(engine_.world()).Require(path);
  if (typeDotField.empty()) {
    nlohmann::json out = NodeQuery::Describe(node);
    out["components"] = FieldAccess::ComponentNames(node);
    return out;
  }
  return FieldAccess::Get(node, typeDotField);
}

nlohmann::json AutomationDriver::DoSet(std::string_view path, std::string_view typeDotField, const nlohmann::json& value) {
  GameObject& node = NodeQuery(engine_.world()).Require(path);
  // Lets a value name another object by its path. It lives on the stack and is passed by pointer,
  // for the length of the Set call.
  const SceneResolver resolver(engine_.world());
  FieldAccess::Set(node, typeDotField, value, &resolver);
  // The value as the component now holds it (a setter may clamp or round it).
  return FieldAccess::Get(node, typeDotField);
}

// Calls a method by name with at most one argument and answers null, since the method's own result
// is not passed back.
nlohmann::json AutomationDriver::DoInvoke(std::string_view path, std::string_view typeDotMethod, std::string_view arg) {
  GameObject& node = NodeQuery(engine_.world()).Require(path);
  const auto [typeName, methodName] = TypeAndMember(typeDotMethod, "Type.Method");
  Component& c = FieldAccess::RequireComponent(node, typeName);
  const MethodInfo* method = c.Type() ? c.Type()->FindMethod(methodName) : nullptr;
  if (!method) {
    std::string names;
    // Methods are stored with the type that declares them, so the list for the error is gathered
    // along the chain of base types.
    for (const TypeInfo* t = c.Type(); t; t = t->base)
      for (const MethodInfo& m : t->methods) names += (names.empty() ? "" : ", ") + m.name;
    throw VerbError(c.TypeName() + " has no method \"" + methodName + "\" (methods: " + (names.empty() ? "none" : names) + ")");
  }
  // The type of the argument is read from its text: "" is no argument, "3" an int, "3.5" a float
  // and "abc" a string. A whole number that does not fit an int, such as 5000000000, falls through
  // to float.
  EventArg value;
  if (arg.empty()) value = std::monostate{};
  else if (auto i = VerbArgs::ParseInteger(arg); i && *i >= INT_MIN && *i <= INT_MAX) value = static_cast<int>(*i);
  else if (auto f = VerbArgs::ParseNumber(arg)) value = static_cast<float>(*f);
  else value = std::string(arg);
  method->call(c, value);
  return nullptr;
}

// --- Input -----------------------------------------------------------------------------------

Vector2 AutomationDriver::Locate(GameObject& node, std::string* via) {
  if (locators_.empty())
    throw VerbError("cannot find " + node.transform()->Path() +
                    " on screen: no interface or collider locator is attached to this driver");
  std::string kinds;
  for (const Locator& l : locators_) {
    if (auto p = l.locate(node)) {
      if (via) *via = l.kind;
      return *p;
    }
    kinds += (kinds.empty() ? "" : ", ") + l.kind;
  }
  throw VerbError(node.transform()->Path() + " has nothing to tap (tried: " + kinds + ")");
}

// The edges belong to the screen: at a width of 1920, x = 1920 passes and 1920.5 does not. NaN
// would slip through the comparisons, so finiteness is tested first.
void AutomationDriver::CheckOnScreen(Vector2 pixel, std::string_view what) const {
  const ScreenState& s = engine_.screen();
  if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y) || pixel.x < 0 || pixel.y < 0 || pixel.x > static_cast<float>(s.width) ||
      pixel.y > static_cast<float>(s.height))
    throw VerbError(std::string(what) + " is off screen at " + Pixel(pixel).dump() + " (the screen is " +
                    std::to_string(s.width) + "x" + std::to_string(s.height) + ")");
}

namespace {
// Reads "X,Y", splitting at the first comma. Text without a comma, or with a half that is not a
// number, gives nothing rather than an error, so the callers can go on to treat it as a path.
std::optional<Vector2> ParsePair(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = VerbArgs::ParseNumber(text.substr(0, comma));
  const auto y = VerbArgs::ParseNumber(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vector2{static_cast<float>(*x), static_cast<float>(*y)};
}
}  // namespace

std::pair<std::string_view, std::optional<Vector2>> AutomationDriver::SplitAt(std::string_view path) {
  // Names may begin with '@' (text nodes filled from the text table): only an '@' inside a name
  // followed by two numbers is a point.
  const size_t at = path.rfind('@');
  if (at == std::string_view::npos || at == 0 || path[at - 1] == '/') return {path, std::nullopt};
  if (auto fraction = ParsePair(path.substr(at + 1))) return {path.substr(0, at), fraction};
  return {path, std::nullopt};
}

// Turns fractions of the node's rectangle into a pixel, measured from its x and y corner: for a
// rectangle at (100, 50) of size 200 by 40, the point 0.5,0.25 is the pixel (200, 60). Both 0 and
// 1 are allowed, so the edges can be reached.
Vector2 AutomationDriver::PointIn(GameObject& node, Vector2 fraction) {
  if (!std::isfinite(fraction.x) || !std::isfinite(fraction.y) || fraction.x < 0 || fraction.x > 1 || fraction.y < 0 ||
      fraction.y > 1)
    throw ArgumentError("the point of " + node.transform()->Path() + " must be two fractions 0 to 1, got " + Pixel(fraction).dump());
  if (!rectLocator_)
    throw VerbError("cannot find the rectangle of " + node.transform()->Path() + ": no interface adapter is attached to this driver");
  const std::optional<Rect> r = rectLocator_(node);
  if (!r) throw VerbError(node.transform()->Path() + " is not drawn in a rectangle (only interface nodes take @FX,FY)");
  return {r->x + r->width * fraction.x, r->y + r->height * fraction.y};
}

Vector2 AutomationDriver::PointOf(std::string_view nodeOrPoint) {
  // Numbers are tried before paths, so "100,200" is a pixel. It is returned as given, without the
  // on-screen check that node points get below, so a drag may start or end outside the screen.
  if (auto pixel = ParsePair(nodeOrPoint)) return *pixel;
  const auto [path, fraction] = SplitAt(nodeOrPoint);
  GameObject& node = RequireActive(engine_.world(), path);
  const Vector2 p = fraction ? PointIn(node, *fraction) : Locate(node, nullptr);
  CheckOnScreen(p, node.transform()->Path());
  return p;
}

// Asked before any pointer event is injected, so a refused request leaves the input untouched.
void AutomationDriver::CheckUncovered() const {
  if (engine_.input().pointerCovered())
    throw VerbError("a full-screen ad is on screen and takes every touch until it closes (sdk complete, sdk close)");
}

// Taps as a player would: the node must be active, its point must lie on the screen, and nothing
// unrelated may lie on top. These checks all come before the first event is injected, so a refused
// tap changes nothing in the game.
nlohmann::json AutomationDriver::DoTap(std::string_view pathAndPoint) {
  CheckUncovered();
  const auto [path, fraction] = SplitAt(pathAndPoint);
  GameObject& node = RequireActive(engine_.world(), path);
  // Stands for an explicit @FX,FY point; without one, Locate overwrites it with the kind of
  // locator that found the node.
  std::string via = "rect";
  const Vector2 p = fraction ? PointIn(node, *fraction) : Locate(node, &via);
  CheckOnScreen(p, node.transform()->Path());
  nlohmann::json out = {{"pixel", Pixel(p)}, {"via", via}};
  // Without a hit test attached, or when it finds nothing at the pixel, the tap goes ahead
  // unchecked and the reply has no "hit".
  if (hitTest_) {
    // A player's finger lands on whatever is on top; a covered node is not tapped.
    if (GameObject* hit = hitTest_(p)) {
      // Hitting a child or a parent of the node counts as hitting it, such as the label on a
      // button.
      if (!Related(*hit, node))
        throw VerbError("a tap on " + node.transform()->Path() + " at " + Pixel(p).dump() + " would reach " +
                        hit->transform()->Path() + " first");
      out["hit"] = hit->transform()->Path();
    }
  }
  engine_.input().InjectPointerDown(p);
  engine_.input().InjectPointerUp(p);
  engine_.RunFrames(2);
  // Merged in after the frames have run, so frame and time describe the moment after the tap.
  out.update(FrameInfo());
  return out;
}

// One raw pointer event and one frame. The pixel need not lie on the screen, only be finite, and
// no node is checked. press, move and release are separate requests, so the caller can run other
// requests while the pointer is down and has to send the release.
nlohmann::json AutomationDriver::DoPointer(std::string_view kind, Vector2 pixel) {
  if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) throw ArgumentError("the point must be finite");
  CheckUncovered();
  Input& input = engine_.input();
  if (kind == "press") input.InjectPointerDown(pixel);
  else if (kind == "move") input.InjectPointerMove(pixel);
  else input.InjectPointerUp(pixel);
  engine_.RunFrames(1);
  nlohmann::json out = FrameInfo();
  out["pixel"] = Pixel(pixel);
  return out;
}

nlohmann::json AutomationDriver::DoDrag(std::string_view from, std::string_view to, long long frames) {
  if (frames < 1 || frames > kMaxDragFrames)
    throw ArgumentError("FRAMES must be 1 to " + std::to_string(kMaxDragFrames) + ", got " + std::to_string(frames));
  CheckUncovered();
  // Both ends are worked out before the press, so a node that moves along during the drag does not
  // shift the target.
  const Vector2 a = PointOf(from);
  const Vector2 b = PointOf(to);
  Input& input = engine_.input();
  input.InjectPointerDown(a);
  // The press gets a frame of its own, so the game sees the pointer go down before it moves.
  engine_.RunFrames(1);
  for (long long i = 1; i <= frames; ++i) {
    // Runs from 1/frames to exactly 1, so the last move lands on the target: from x = 100 to 200
    // in 4 frames the moves go to 125, 150, 175 and 200.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    input.InjectPointerMove(a + (b - a) * t);
    engine_.RunFrames(1);
  }
  // Released where the last move already was, so the release adds no movement. The whole drag
  // takes frames + 2 frames.
  input.InjectPointerUp(b);
  engine_.RunFrames(1);
  nlohmann::json out = FrameInfo();
  out["from"] = Pixel(a);
  out["to"] = Pixel(b);
  return out;
}

// Sets the value directly, without pointer events or frames, so it needs an active node but
// neither a place on the screen nor an uncovered pointer.
nlohmann::json AutomationDriver::DoSlider(std::string_view path, double value) {
  GameObject& node = RequireActive(engine_.world(), path);
  if (sliderSetter_) {
    sliderSetter_(node, static_cast<float>(value));
  } else {
    // Without the interface adapter, a registered Slider.value property does the same.
    const SceneResolver resolver(engine_.world());
    FieldAccess::Set(node, "Slider.value", value, &resolver);
  }
  // Reads the value back, as the setter may have changed it. When an adapter did the work, the
  // type may have no registered field to read; the requested value is returned then.
  try {
    return FieldAccess::Get(node, "Slider.value");
  } catch (const VerbError&) {
    return value;
  }
}

// Key down and key up each get a frame, so the game can notice both changes; both in one frame
// could cancel out before it looks.
nlohmann::json AutomationDriver::DoBack() {
  engine_.input().InjectBackKey(true);
  engine_.RunFrames(1);
  engine_.input().InjectBackKey(false);
  engine_.RunFrames(1);
  return FrameInfo();
}

// --- Saved keys ------------------------------------------------------------------------------

namespace {

PreferenceStore& StoreOf(Engine& engine) {
  // The store belongs to the current engine; a driver of another engine must not write it.
  if (Engine::TryCurrent() != &engine) throw VerbError("this driver's engine is not the running one");
  return Prefs::Store();
}

// The store does not say what a key holds; a value that reads the same under two different
// defaults is of that type.
std::string KindOf(const PreferenceStore& store, std::string_view key) {
  // If the key holds the int 7, both calls return 7 and agree; if it holds something else, they
  // return the defaults 0 and 1 and differ. A missing key would come out as "string", so HasKey
  // must be asked before this.
  if (store.GetInt(key, 0) == store.GetInt(key, 1)) return "int";
  if (store.GetFloat(key, 0.0f) == store.GetFloat(key, 1.0f)) return "float";
  return "string";
}

nlohmann::json ValueOf(const PreferenceStore& store, std::string_view key, std::string_view kind) {
  if (kind == "int") return store.GetInt(key);
  if (kind == "float") return store.GetFloat(key);
  return store.GetString(key);
}

void CheckKind(std::string_view kind) {
  if (kind != "int" && kind != "float" && kind != "string")
    throw ArgumentError("TYPE must be int, float or string, got \"" + std::string(kind) + "\"");
}

}  // namespace

// The type is a check and not a conversion: asking for an int where a float is stored is an error.
// A missing key is no error and answers null, so a scenario can expect its absence.
nlohmann::json AutomationDriver::DoPrefsGet(std::string_view key, std::string_view type) {
  const PreferenceStore& store = StoreOf(engine_);
  if (!type.empty()) CheckKind(type);
  if (!store.HasKey(key)) return nullptr;
  const std::string kind = KindOf(store, key);
  if (!type.empty() && type != kind)
    throw VerbError("\"" + std::string(key) + "\" holds " + (kind == "int" ? "an " : "a ") + kind + ", not " +
                    (type == "int" ? "an " : "a ") + std::string(type));
  return ValueOf(store, key, kind);
}

// The value is checked against the type before the store is touched, so a bad value leaves the old
// one in place. The store is then written to its file at once.
nlohmann::json AutomationDriver::DoPrefsSet(std::string_view key, std::string_view type, std::string_view value) {
  PreferenceStore& store = StoreOf(engine_);
  CheckKind(type);
  if (type == "int") {
    const auto v = VerbArgs::ParseInteger(value);
    // The range is tested on the wide integer, before the cast to int could change the value.
    if (!v || *v < INT_MIN || *v > INT_MAX) throw ArgumentError("VALUE must be a 32-bit whole number, got \"" + std::string(value) + "\"");
    store.SetInt(key, static_cast<int>(*v));
  } else if (type == "float") {
    const auto v = VerbArgs::ParseNumber(value);
    if (!v) throw ArgumentError("VALUE must be a number, got \"" + std::string(value) + "\"");
    store.SetFloat(key, static_cast<float>(*v));
  } else {
    store.SetString(key, value);
  }
  // Setting reports no failure by itself, so a refused key shows only by being absent afterwards.
  if (!store.HasKey(key)) throw VerbError("the store refused the key \"" + std::string(key) + "\"");
  if (!store.Save()) throw VerbError("the value is set in memory but the file could not be written: " + store.Path().string());
  // Read back from the store, so a float is shown with the precision that was kept.
  return ValueOf(store, key, type);
}

// Answers whether the key existed. Nothing is written to the file when there was nothing to
// delete.
nlohmann::json AutomationDriver::DoPrefsDelete(std::string_view key) {
  PreferenceStore& store = StoreOf(engine_);
  const bool had = store.HasKey(key);
  store.DeleteKey(key);
  if (had && !store.Save()) throw VerbError("the key is gone in memory but the file could not be written: " + store.Path().string());
  return had;
}

// --- Event logs and the SDK ------------------------------------------------------------------

nlohmann::json AutomationDriver::DoEvents(std::optional<std::uint64_t> mark, std::string_view source) {
  if (eventSources_.empty()) throw VerbError("no event log is attached to this driver (the SDK adapter adds analytics and sdk)");
  // Without a mark the latest one is used; before the first mark this is 0, which means
  // everything.
  const std::uint64_t m = mark ? *mark : MarksTaken();
  if (m > MarksTaken())
    throw VerbError("no mark " + std::to_string(m) + " (" + std::to_string(MarksTaken()) + " taken so far)");
  // Numbers up to marksDropped_ belonged to marks that are gone; 0 is let through because it needs
  // no stored mark.
  if (m > 0 && m <= marksDropped_)
    throw VerbError("mark " + std::to_string(m) + " is too old: only the last " + std::to_string(kKeepMarks) +
                    " marks are kept (" + std::to_string(marksDropped_ + 1) + " to " + std::to_string(MarksTaken()) + ")");
  nlohmann::json out = nlohmann::json::object();
  // Without a filter there is no name that could be missing, so the check after the loop is
  // settled from the start.
  bool found = source.empty();
  for (const auto& [name, src] : eventSources_) {
    if (!source.empty() && name != source) continue;
    found = true;
    std::uint64_t position = 0;  // mark 0, or a log attached after the mark: from its start
    // Mark numbers start at 1 and the oldest may be gone, so both are taken off: with 3 dropped,
    // mark 4 is at index 4 - 1 - 3 = 0.
    if (m > 0)
      if (const auto& taken = marks_[m - 1 - marksDropped_]; taken.contains(name)) position = taken.find(name)->second;
    out[name] = src.since(position);
  }
  if (!found) {
    std::string names;
    for (const auto& [name, src] : eventSources_) names += (names.empty() ? "" : ", ") + name;
    throw VerbError("no event log named \"" + std::string(source) + "\" (logs: " + names + ")");
  }
  // Echoed because the caller may have left the mark out and not know which one was used.
  out["mark"] = m;
  return out;
}

nlohmann::json AutomationDriver::DoSdk(std::string_view action, int errorCode) {
  auto need = [](const auto& fn) {
    if (!fn) throw VerbError("no SDK stand-ins are attached to this driver");
  };
  if (action == "ready") {
    need(sdk_.makeReady);
    sdk_.makeReady();
  } else if (action == "complete" || action == "close" || action == "fail") {
    bool done = false;
    // need stands before the comma because it throws on an unset function, which must happen
    // before the call after it.
    if (action == "complete") need(sdk_.completeAd), done = sdk_.completeAd();
    else if (action == "close") need(sdk_.closeAd), done = sdk_.closeAd();
    else need(sdk_.failAd), done = sdk_.failAd(errorCode);
    if (!done) throw VerbError("no ad is on screen");
  } else if (action != "state") {
    throw ArgumentError("unknown sdk action \"" + std::string(action) + "\"");
  }
  // What was asked arrives with the SDK's callbacks at the next frames, never inside this call.
  if (sdk_.state) return sdk_.state();
  // Reached only without a state function: an error when the state was what was asked, while the
  // other actions have been carried out and answer null.
  if (action == "state") need(sdk_.state);
  return nullptr;
}

nlohmann::json AutomationDriver::DoScreenshot(std::string_view path) {
  if (path.empty()) throw ArgumentError("missing PATH");
  if (!screenshotWriter_) throw VerbError("screenshots need the windowed renderer; this run has none");
  screenshotWriter_(std::string(path));
  return std::string(path);
}

// --- Expectations ----------------------------------------------------------------------------

std::optional<std::string> AutomationDriver::ExpectationOf(std::string_view line) {
  size_t from = line.find_first_not_of(" \t");
  if (from == std::string_view::npos || line.substr(from, 6) != "expect") return std::nullopt;
  from += 6;
  // The word must end here, so a verb such as "expected" is not mistaken for it.
  if (from < line.size() && line[from] != ' ' && line[from] != '\t') return std::nullopt;
  return std::string(line.substr(from));
}

// Splits the text into request, arrow and value, then runs the request and compares its result
// with the value. On success it answers the request's own result; otherwise it throws, at once or,
// with within, when the time is up.
nlohmann::json AutomationDriver::DoExpect(std::string_view text) {
  // The first arrow that stands as a word outside quotes ends the request: a request that
  // still splits into words up to it.
  size_t arrow = std::string_view::npos, arrowLength = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const bool wordStart = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t';
    if (!wordStart) continue;
    for (std::string_view op : {std::string_view("!=>"), std::string_view("=>")}) {
      const size_t end = at + op.size();
      // The arrow has to be a whole word, so "=>5" is not one and the search goes on.
      if (text.substr(at, op.size()) != op || (end < text.size() && text[end] != ' ' && text[end] != '\t')) continue;
      try {
        (void)CommandLine::Parse(text.substr(0, at));
      } catch (const VerbError&) {
        // In find name "a => b" => [] the text before the first arrow has an open quote and does
        // not split, so the second arrow is the one used.
        continue;  // inside a quoted word
      }
      arrow = at;
      arrowLength = op.size();
      break;
    }
    if (arrow != std::string_view::npos) break;
  }
  if (arrow == std::string_view::npos) throw ArgumentError(std::string("no => (or !=>) after the request (usage: ") + kExpectUsage + ")");
  // Only "!=>" is three characters long.
  const bool negated = arrowLength == 3;
  std::string request(text.substr(0, arrow));
  while (!request.empty() && (request.back() == ' ' || request.back() == '\t')) request.pop_back();
  while (!request.empty() && (request.front() == ' ' || request.front() == '\t')) request.erase(0, 1);
  std::string raw(text.substr(arrow + arrowLength));
  while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.erase(0, 1);
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) raw.pop_back();
  if (request.empty()) throw ArgumentError(std::string("missing REQUEST (usage: ") + kExpectUsage + ")");
  if (raw.empty()) throw ArgumentError(std::string("missing VALUE after ") + (negated ? "!=>" : "=>") + " (usage: " + kExpectUsage + ")");
  // Tested on the text before parsing, so a value nested too deeply is never built.
  if (const std::string tooDeep = JsonDepthError(raw); !tooDeep.empty()) throw ArgumentError("VALUE: the value " + tooDeep);
  // The last argument turns exceptions off; text that is not JSON comes back as a discarded value,
  // which the next line turns into a plain string. => 5 expects a number and => hello the string
  // "hello".
  nlohmann::json expected = nlohmann::json::parse(raw, nullptr, false);
  if (expected.is_discarded()) expected = raw;  // plain text, as `set` takes it
  // "within SECONDS" first: the check is made again after every frame until it holds.
  std::optional<double> within;
  // At least three words are needed: "within", the seconds and a request. In "within 5 get Player
  // Health.value" the request begins at the offset of the third word; cutting the text there,
  // rather than joining words again, keeps its quotes.
  if (const CommandLine words = CommandLine::Parse(request); words.words().size() >= 3 && words.words()[0].text == "within") {
    const auto seconds = VerbArgs::ParseNumber(words.words()[1].text);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxSecondsPerRequest)
      throw ArgumentError("within takes SECONDS from 0 to " + std::to_string(static_cast<int>(kMaxSecondsPerRequest)) +
                          ", got \"" + words.words()[1].text + "\"");
    within = *seconds;
    request = request.substr(words.words()[2].offset);
  }
  // Tested after the within part is cut off, because that part would hide an expect standing
  // behind it.
  if (ExpectationOf(request)) throw ArgumentError("an expect cannot hold another expect");

  const double start = engine_.time().unscaledTime;
  // The whole request runs again in each round. With a reading request such as get this only
  // polls, but with one that acts, such as tap, the action is repeated until the result fits.
  while (true) {
    const nlohmann::json reply = Execute(request);
    std::string problem;
    // A failed request counts as not fulfilled for both arrows: !=> asks for a result that
    // differs, not for an error. With within it may still succeed in a later round, for instance
    // once the node exists.
    if (!IsOk(reply)) {
      problem = request + " failed: " + reply.value("error", std::string("?"));
    } else {
      // The reply is const, so the key has to exist; Ok puts "result" into every successful reply.
      const nlohmann::json& actual = reply["result"];
      const auto mismatch = JsonMatch::Mismatch(expected, actual);
      // No mismatch means that the value fits, which is success for => and failure for !=>; the
      // next line is the reverse case.
      if (mismatch == std::nullopt && !negated) return actual;
      if (mismatch && negated) return actual;
      if (mismatch) {
        problem = request + " gave " + *mismatch;
      } else {
        std::string shown = actual.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Keeps a large result, such as a dump, from flooding the error. The cut counts bytes and
        // may fall inside a character; ExecuteLine replaces such broken bytes when it writes the
        // reply.
        if (shown.size() > 200) shown = shown.substr(0, 200) + "...";
        problem = request + " gave " + shown + ", which matches " + raw + " but should not";
      }
    }
    // Without within there is a single attempt. With it, the rounds end at the time limit, with a
    // small tolerance for rounding, or when the game asks to quit; within 0 also means one
    // attempt.
    if (!within || engine_.time().unscaledTime - start >= *within - 1e-6 || engine_.quitRequested()) {
      if (within) {
        char seconds[32];
        // %g drops needless zeros, so 2 seconds reads "2" and not "2.000000".
        std::snprintf(seconds, sizeof seconds, "%g", *within);
        problem += std::string(" (still so after ") + seconds + " s)";
      }
      throw VerbError(problem);
    }
    engine_.Step();
  }
}

// --- Commands and help -----------------------------------------------------------------------

nlohmann::json AutomationDriver::DoCall(std::string_view name, const VerbArgs& args) {
  // The same key as in AddCommand, so either spelling finds the command.
  auto it = commands_.find(CommandKey(name));
  if (it == commands_.end()) {
    std::string names;
    for (const auto& [key, command] : commands_) names += (names.empty() ? "" : ", ") + command.name;
    throw VerbError("no command named \"" + std::string(name) + "\" (commands: " + (names.empty() ? "none registered" : names) + ")");
  }
  const CommandFn fn = it->second.fn;  // a command may register or remove commands
  // What the command throws is left to Guard, like a failure of a built-in verb.
  return fn(args);
}

// Describes one verb, or lists the verbs and the game's commands together. A name given here is
// looked up among the verbs only, so a command's help is found in the full list.
nlohmann::json AutomationDriver::DoHelp(std::string_view verb) {
  if (!verb.empty()) {
    auto it = verbs_.find(verb);
    if (it == verbs_.end()) throw VerbError("unknown verb \"" + std::string(verb) + "\"");
    return {{"verb", it->first}, {"usage", it->second.usage}, {"help", it->second.help}};
  }
  nlohmann::json verbs = nlohmann::json::array();
  for (const auto& [name, v] : verbs_) verbs.push_back({{"verb", name}, {"usage", v.usage}, {"help", v.help}});
  nlohmann::json commands = nlohmann::json::array();
  for (const auto& [key, c] : commands_) commands.push_back({{"name", c.name}, {"help", c.help}});
  return {{"verbs", std::move(verbs)}, {"commands", std::move(commands)}};
}

}  // namespace engine
