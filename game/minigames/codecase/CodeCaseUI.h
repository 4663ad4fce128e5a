#pragma once
// The code screen: a row of digit slots, one per wheel of the case, each with a tick shown while
// its wheel shows that digit.
#include <memory>
#include <vector>

#include "game/core/ScreenBase.h"

namespace game {

class CodeCaseUI_Item;

class CodeCaseUI : public ScreenBase<CodeCaseUI> {
 public:
  ENGINE_COMPONENT(CodeCaseUI, void)
  static void Describe(engine::TypeBuilder<CodeCaseUI>&) {}

  SCREEN_ROOT(CodeCaseUI)
  SCREEN_ROOT_COMPONENT(CodeCaseUI, RectTransform)
  SCREEN_NODE(group)
  SCREEN_NODE_COMPONENT(group, RectTransform)
  SCREEN_NODE(item)
  SCREEN_NODE_COMPONENT(item, RectTransform)
  SCREEN_NODE_COMPONENT(item, Image)
  SCREEN_NODE(boder)
  SCREEN_NODE_COMPONENT(boder, Image)
  SCREEN_NODE(Text)
  SCREEN_NODE_COMPONENT(Text, Text)
  SCREEN_NODE(gou)
  SCREEN_NODE_COMPONENT(gou, Image)

 public:
  CodeCaseUI();
  ~CodeCaseUI() override;

  std::vector<std::unique_ptr<CodeCaseUI_Item>> list;

  static CodeCaseUI* Create();
  static void SetNumber(int num);
  static void SetResult(int index, int number);

 protected:
  void Awake() override;
  // The level's check-target strip comes back with the case's end.
  void OnClose() override;
};

}  // namespace game
