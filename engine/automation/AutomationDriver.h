#pragma once
// Drives and inspects a running game the way a player and a tester would: steps frames, finds
// and reads objects, taps, drags, moves sliders, reads and writes saved keys, reads analytics
// and SDK calls, drives the SDK stand-ins, calls the game's named commands.
//
// Two faces over one verb table (Command pattern): a line protocol, where a request is a line
// "verb args..." and the reply a line of JSON, and a C++ method per verb for in-process tests.
// Every reply is {"ok":true,"result":...} or {"ok":false,"error":"..."}; warnings and errors
// the engine logged while serving a request are added as "log":[...]. A bad request never
// stops the game.
//
//   engine::Engine engine;
//   auto& driver = engine::AutomationDriver::Of(engine);
//   driver.RegisterCommand("GameManger::NextLevel", [] { /* ... */ });
//   driver.Execute("wait 2.5");                              // {"ok":true,"result":{...}}
//   driver.Tap("Canvas/LevelUI/arrest");                     // C++ face of "tap ..."
//   driver.Get("Canvas/LevelUI/moneyValue", "Text.text")["result"];
//
// Only step, wait, waitfor and the input verbs (tap, press, move, release, drag, back) run
// frames; everything else acts between two frames.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationSeams.h"
#include "engine/automation/VerbArgs.h"
#include "engine/automation/VerbError.h"
#include "engine/core/Engine.h"

namespace engine {

class AutomationDriver : public EngineService {
 public:
  // Handlers return the result; they throw VerbError (or ArgumentError) to answer an error.
  using Handler = std::function<nlohmann::json(const VerbArgs& args)>;

  // The current engine's driver, as an engine service.
  AutomationDriver();
  explicit AutomationDriver(Engine& engine);
  static AutomationDriver& Of(Engine& engine) { return engine.Service<AutomationDriver>(); }

  // --- The line protocol ---------------------------------------------------------------
  // A comment or blank line answers ok with a null result (the loop sends nothing for it).
  nlohmann::json Execute(std::string_view line);
  std::string ExecuteLine(std::string_view line);
  // A quit was asked for (by the verb, or by the game).
  bool quitting() const { return quitting_ || engine_.quitRequested(); }

  // --- Extending ------------------------------------------------------------------------
  // Adds a verb, or replaces one of the same name. `usage` is shown with argument errors.
  void RegisterVerb(std::string name, std::string usage, std::string help, Handler handler);
  bool HasVerb(std::string_view name) const;

  // A named command of the game for `call NAME [args]`. "Type::Method" and "Type.Method" name
  // the same command. `fn` takes (const VerbArgs&) or nothing and returns JSON or nothing.
  template <class F>
  void RegisterCommand(std::string name, F fn, std::string help = {});
  void UnregisterCommand(std::string_view name);

  // The seams of AutomationSeams.h. Locators are tried in the order added.
  void AddNodeLocator(std::string kind, NodeLocator locator);
  void SetRectLocator(NodeRectLocator locator) { rectLocator_ = std::move(locator); }
  void SetHitTest(HitTest hitTest) { hitTest_ = std::move(hitTest); }
  void SetSliderSetter(SliderSetter setter) { sliderSetter_ = std::move(setter); }
  void SetScreenshotWriter(ScreenshotWriter writer) { screenshotWriter_ = std::move(writer); }
  void SetSdkControl(SdkControl control) { sdk_ = std::move(control); }
  void AddEventSource(std::string name, EventSource source);

  // --- One method per verb (each returns the reply) -------------------------------------
  nlohmann::json Step(long long frames);
  nlohmann::json Wait(double seconds);
  // Runs frames until the node exists and is active in the hierarchy, up to `timeoutSeconds`.
  nlohmann::json WaitFor(std::string_view path, double timeoutSeconds);
  nlohmann::json Info();
  // by: "name", "path" or "type".
  nlohmann::json Find(std::string_view by, std::string_view what, bool includeInactive = false);
  nlohmann::json Dump(std::string_view path = {}, bool fields = false, bool includeInactive = true);
  nlohmann::json Get(std::string_view path, std::string_view typeDotField = {});
  nlohmann::json Set(std::string_view path, std::string_view typeDotField, const nlohmann::json& value);
  nlohmann::json Tap(std::string_view path);
  nlohmann::json Press(Vector2 pixel);
  nlohmann::json Move(Vector2 pixel);
  nlohmann::json Release(Vector2 pixel);
  // From and to are node paths (with "@FX,FY" for a point of the node) or "x,y" pixels; the
  // pointer moves over `frames` frames.
  nlohmann::json Drag(std::string_view from, std::string_view to, long long frames = 10);
  nlohmann::json Slider(std::string_view path, double value);
  nlohmann::json Back();
  // type: "int", "float", "string" or empty (whatever the key holds).
  nlohmann::json PrefsGet(std::string_view key, std::string_view type = {});
  nlohmann::json PrefsSet(std::string_view key, std::string_view type, std::string_view value);
  nlohmann::json PrefsDelete(std::string_view key);
  nlohmann::json Seed(std::uint64_t seed);
  nlohmann::json Mark();
  // Since mark `mark` (0: the start; nullopt: the last mark), of one source or all.
  nlohmann::json Events(std::optional<std::uint64_t> mark = std::nullopt, std::string_view source = {});
  // action: "ready", "complete", "close", "fail" (with `errorCode`) or "state".
  nlohmann::json Sdk(std::string_view action, int errorCode = 1);
  nlohmann::json Screenshot(std::string_view path);
  nlohmann::json Call(std::string_view name, const std::vector<std::string>& args = {});
  // A registered event method of a component: "Type.Method", with an optional int, float or text.
  nlohmann::json Invoke(std::string_view path, std::string_view typeDotMethod, std::string_view arg = {});
  // Runs `request` and answers its result when it matches `expected` (JsonMatch), an error
  // otherwise; `negated` asks for a result that does not match.
  nlohmann::json Expect(std::string_view request, const nlohmann::json& expected, bool negated = false);
  nlohmann::json Help(std::string_view verb = {});
  nlohmann::json Quit();

  // Reply helpers.
  static nlohmann::json Ok(nlohmann::json result = nullptr);
  static nlohmann::json Fail(std::string_view error);
  static bool IsOk(const nlohmann::json& reply) { return reply.value("ok", false); }

 private:
  struct Verb {
    std::string usage;
    std::string help;
    Handler handler;
  };
  using CommandFn = std::function<nlohmann::json(const VerbArgs&)>;
  struct Command {
    std::string name;  // as registered
    std::string help;
    CommandFn fn;
  };
  struct Locator {
    std::string kind;
    NodeLocator locate;
  };

  void RegisterBuiltins();
  void AddCommand(std::string name, CommandFn fn, std::string help);
  // Runs `body`, turning what it throws into an error reply and adding logged problems.
  nlohmann::json Guard(std::string_view verb, const std::function<nlohmann::json()>& body);

  nlohmann::json DoStep(long long frames);
  nlohmann::json DoWait(double seconds);
  nlohmann::json DoWaitFor(std::string_view path, double timeoutSeconds);
  nlohmann::json DoFind(std::string_view by, std::string_view what, bool includeInactive);
  nlohmann::json DoDump(std::string_view path, bool fields, bool includeInactive);
  nlohmann::json DoGet(std::string_view path, std::string_view typeDotField);
  nlohmann::json DoSet(std::string_view path, std::string_view typeDotField, const nlohmann::json& value);
  nlohmann::json DoTap(std::string_view path);
  nlohmann::json DoPointer(std::string_view kind, Vector2 pixel);
  nlohmann::json DoDrag(std::string_view from, std::string_view to, long long frames);
  nlohmann::json DoSlider(std::string_view path, double value);
  nlohmann::json DoBack();
  nlohmann::json DoPrefsGet(std::string_view key, std::string_view type);
  nlohmann::json DoPrefsSet(std::string_view key, std::string_view type, std::string_view value);
  nlohmann::json DoPrefsDelete(std::string_view key);
  nlohmann::json DoEvents(std::optional<std::uint64_t> mark, std::string_view source);
  nlohmann::json DoSdk(std::string_view action, int errorCode);
  nlohmann::json DoScreenshot(std::string_view path);
  nlohmann::json DoCall(std::string_view name, const VerbArgs& args);
  nlohmann::json DoInvoke(std::string_view path, std::string_view typeDotMethod, std::string_view arg);
  nlohmann::json DoHelp(std::string_view verb);
  // The text after "expect" when `line` is an expectation.
  static std::optional<std::string> ExpectationOf(std::string_view line);
  nlohmann::json DoExpect(std::string_view text);

  // A node's tap point through the locators; `via` gets the locator's kind.
  Vector2 Locate(GameObject& node, std::string* via);
  // A node path, a node path with "@FX,FY" (that fraction of the rectangle the node is drawn in,
  // 0,0 its bottom left), or "x,y".
  Vector2 PointOf(std::string_view nodeOrPoint);
  // The point of `node` at `fraction` of its drawn rectangle.
  Vector2 PointIn(GameObject& node, Vector2 fraction);
  // "PATH@FX,FY" split into the path and the fraction; the path alone otherwise.
  static std::pair<std::string_view, std::optional<Vector2>> SplitAt(std::string_view path);
  // A tap, press or drag while a full-screen ad covers the game would reach nothing.
  void CheckUncovered() const;
  void CheckOnScreen(Vector2 pixel, std::string_view what) const;
  nlohmann::json FrameInfo() const;
  static std::string CommandKey(std::string_view name);

  Engine& engine_;
  std::map<std::string, Verb, std::less<>> verbs_;
  std::map<std::string, Command, std::less<>> commands_;
  std::vector<Locator> locators_;
  NodeRectLocator rectLocator_;
  HitTest hitTest_;
  SliderSetter sliderSetter_;
  ScreenshotWriter screenshotWriter_;
  SdkControl sdk_;
  std::vector<std::pair<std::string, EventSource>> eventSources_;
  // Each source's position when a mark was taken. Only the latest kKeepMarks are kept: mark n
  // is marks_[n - 1 - marksDropped_].
  static constexpr std::size_t kKeepMarks = 1024;
  std::deque<std::map<std::string, std::uint64_t, std::less<>>> marks_;
  std::uint64_t marksDropped_ = 0;
  std::uint64_t MarksTaken() const { return marksDropped_ + marks_.size(); }
  bool quitting_ = false;
};

template <class F>
void AutomationDriver::RegisterCommand(std::string name, F fn, std::string help) {
  if constexpr (std::is_invocable_v<F&, const VerbArgs&>) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, const VerbArgs&>>)
      AddCommand(std::move(name), [fn](const VerbArgs& a) mutable { fn(a); return nlohmann::json(nullptr); }, std::move(help));
    else
      AddCommand(std::move(name), [fn](const VerbArgs& a) mutable { return nlohmann::json(fn(a)); }, std::move(help));
  } else {
    static_assert(std::is_invocable_v<F&>, "a command takes (const VerbArgs&) or nothing");
    // A command that takes nothing refuses what it would ignore, as the verbs do.
    auto none = [name](const VerbArgs& a) {
      if (a.Has(0)) throw ArgumentError(name + " takes no arguments, got \"" + a.Text(0, "") + "\"");
    };
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>)
      AddCommand(std::move(name), [fn, none](const VerbArgs& a) mutable { none(a); fn(); return nlohmann::json(nullptr); },
                 std::move(help));
    else
      AddCommand(std::move(name), [fn, none](const VerbArgs& a) mutable { none(a); return nlohmann::json(fn()); },
                 std::move(help));
  }
}

}  // namespace engine
