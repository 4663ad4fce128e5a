#pragma once
// The search screen: a row of slots, one per thing hidden on the driver, a bar over the thing
// the lens is working on, and the opening help. When the last picture has landed the search
// hands the car back to the decision buttons.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/time/Routine.h"
#include "game/core/ScreenBase.h"
#include "game/minigames/search/SearchUI_Item.h"

namespace game {

class SearchItem;

class SearchUI : public ScreenBase<SearchUI> {
 public:
  ENGINE_COMPONENT(SearchUI, void)
  static void Describe(engine::TypeBuilder<SearchUI>& t);

  SCREEN_ROOT(SearchUI)
  SCREEN_ROOT_COMPONENT(SearchUI, RectTransform)
  SCREEN_NODE(group)
  SCREEN_NODE_COMPONENT(group, RectTransform)
  SCREEN_NODE(item)
  SCREEN_NODE_COMPONENT(item, RectTransform)
  SCREEN_NODE_COMPONENT(item, Image)
  SCREEN_NODE(mask)
  SCREEN_NODE_COMPONENT(mask, RectTransform)
  SCREEN_NODE_COMPONENT(mask, Mask)
  SCREEN_NODE(icon)
  SCREEN_NODE_COMPONENT(icon, Image)
  SCREEN_NODE(wenhao)
  SCREEN_NODE_COMPONENT(wenhao, Image)
  SCREEN_NODE(boder)
  SCREEN_NODE_COMPONENT(boder, Image)
  SCREEN_NODE(progresss)
  SCREEN_NODE_COMPONENT(progresss, RectTransform)
  SCREEN_NODE_COMPONENT(progresss, Image)
  SCREEN_NODE(progresssmask)
  SCREEN_NODE_COMPONENT(progresssmask, RectTransform)
  SCREEN_NODE(content)
  SCREEN_NODE_COMPONENT(content, Image)
  SCREEN_NODE(help)
  SCREEN_NODE_COMPONENT(help, Image)
  SCREEN_NODE(finger)
  SCREEN_NODE_COMPONENT(finger, RectTransform)
  SCREEN_NODE(textbg)
  SCREEN_NODE_COMPONENT(textbg, Image)

 public:
  // Seconds under the glass that find a thing (more than this, not exactly this).
  static constexpr float PrgressTime = 1.0f;
  // From the last landing to the decision buttons.
  static constexpr float FinishDelay = 1.0f;
  // Where the bar stands over the thing, in world units from it.
  static engine::Vector3 ProgressOffset() { return {0.05f, -0.1f, 0}; }
  static engine::Color SpecialTargetColor() { return {1, 0, 0, 1}; }

  std::vector<SearchUI_Item> itemList;
  int searchIndex = 0;
  engine::Handle<SearchItem> chooseitem;
  engine::Vector2 progressSize{0, 0};
  float progressWidth = 0;

  static SearchUI* Create();
  static void SetItem(int num);
  static void ShowProgress(SearchItem* item);
  static void CloseProgress(SearchItem* item);
  static void SetProgress(float time);
  static void CheakFinish();

 protected:
  void Start() override;
  void Update() override;
  void OnClose() override;

 private:
  engine::Routine DoFinish();
  void SetBarWidth(float width);
  bool finishing = false;
};

}  // namespace game
