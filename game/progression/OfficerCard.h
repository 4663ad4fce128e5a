#pragma once
// What the two officer rank screens share: the card pops open with its buttons dead until it has
// settled, and shrinks away with them dead again, so a tap during either move does nothing.
#include <functional>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

class OfficerCard {
 public:
  static constexpr float kPopTime = 0.25f;

  // The rank's row of the rank table: the stored rank held to the ranks the table has.
  static int TableRank(int stored);
  static engine::Tween Open(engine::Button* mask, engine::GameObject* close, engine::Transform* bg);
  static void BindClose(std::initializer_list<engine::Button*> buttons, const std::function<void()>& close);

  // Shrinks the card, then destroys the screen and clears its `Inst`.
  template <class X>
  static void Shut(X* screen, engine::Button* mask, engine::GameObject* close, engine::Transform* bg) {
    SetButtons(mask, close, false);
    const auto gone = screen->Guard([screen] {
      if (X::Inst.Get() == screen) X::Inst = nullptr;
      engine::Object::Destroy(screen->gameObject());
    });
    if (!bg) {
      gone();
      return;
    }
    engine::Tweens::Scale(bg, 0.0f, kPopTime).SetEase(engine::Ease::InBack).OnComplete(gone);
  }

 private:
  static void SetButtons(engine::Button* mask, engine::GameObject* close, bool on);
};

}  // namespace game
