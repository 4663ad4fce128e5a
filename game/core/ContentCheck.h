#pragma once
// The game's part of the content check (engine/resources/ContentLint.h) and the check itself, as
// `checkpoint --lint` and the content test run it. On top of the engine's checks of meshes,
// pictures, controllers, clips and timelines it checks what the game's data names:
//   - texts: every "@<n>" key (interface nodes named "@<n>", texts written as "@<n>", the text
//     keys of the home's tools) has a row in the text table;
//   - sounds: every "Common:" key a template names, and every PlaySound event of an animation,
//     has a row in the sound table, and every clip of that table is there;
//   - screens: each screen template "UI/<class>" holds every node its class looks up by name
//     (ScreenNodes), with the components it reaches on them;
//   - templates the code loads by name: the maps and environments of every day of the level
//     table, the bonus maps of the tool table, the start-up scenes;
//   - stand-alone days: a map's break car has parts to break, a map's court has a defendant and a
//     tree the court can walk, the court room has its three arresting officers.
#include <string>
#include <vector>

namespace game {

class ContentCheck {
 public:
  // Registers the engine's and the game's types and checks (once; safe to call again).
  static void Register();
  // Every fault of the content under the current asset root, one line each.
  static std::vector<std::string> Run();
};

}  // namespace game
