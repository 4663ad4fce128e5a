/*
 * Turns the wires of a bomb into a random cutting order and holds the player to it. Start takes
 * the colours from the bomb, shuffles them and makes a swatch for each; Cut compares a cut wire
 * with the swatch at colorIndex, which is also the number of wires cut so far. The last right cut
 * stops the flashing and, after a delay, Finish puts the bomb and the level interface back and
 * closes the screen.
 */
#include "game/minigames/bomb/BombUI.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Common.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/level/ui/LevelUI.h"
#include "game/level/ui/NewHelp.h"
#include "game/minigames/bomb/Bomb.h"
#include "game/minigames/bomb/BombUI_Item.h"

namespace game {

void BombUI::Describe(engine::TypeBuilder<BombUI>& t) { t.Field("colorIndex", &BombUI::colorIndex); }

BombUI::BombUI() : colorList{green, purple, yellow} {}
BombUI::~BombUI() = default;

// Returns false and leaves `out` untouched for a number that is none of the three colours.
bool BombUI::Tint(int color, engine::Color& out) {
  switch (color) {
    case green: out = engine::Color(60 / 255.0f, 1, 76 / 255.0f, 1); return true;
    case purple: out = engine::Color(115 / 255.0f, 40 / 255.0f, 216 / 255.0f, 1); return true;
    case yellow: out = engine::Color(1, 217 / 255.0f, 39 / 255.0f, 1); return true;
    default: return false;
  }
}

BombUI* BombUI::Create(Bomb* bomb) {
  if (BombUI* open = Inst.Get()) return open;
  BombUI* ui = ScreenBase::Create();
  // Start builds the order from this bomb, so it relies on running after the assignment.
  if (ui) ui->bomb = bomb;
  return ui;
}

void BombUI::Start() {
  LevelUI::SetCarTargetVisible(false);
  // A bomb missing a colour could never be defused with all three in the order: only the colours
  // of its own wires are asked for.
  if (Bomb* b = bomb.Get()) colorList = b->WireColors();
  Shuffle();
  engine::GameObject* tpl = vqitem();
  for (size_t i = 0; i < randomColorList.size(); ++i) {
    itemList.push_back(std::make_unique<BombUI_Item>(tpl, randomColorList[i], i + 1 == randomColorList.size()));
    // Each swatch by its place in the order ("item1" is cut first), for whoever reads the screen.
    if (engine::GameObject* go = itemList.back()->go.Get()) go->SetName("item" + std::to_string(i + 1));
  }
  if (Bomb* b = bomb.Get(); b && !randomColorList.empty()) b->SetFinger(randomColorList.front());
}

void BombUI::Shuffle() {
  while (!colorList.empty()) {
    // The upper bound has to be exclusive, as the result indexes the list. Drawn colours are
    // removed, so none comes twice: drawing 1 from green, purple, yellow takes purple and leaves
    // green, yellow.
    const int i = engine::Random::RangeInt(0, static_cast<int>(colorList.size()));
    randomColorList.push_back(colorList[static_cast<size_t>(i)]);
    colorList.erase(colorList.begin() + i);
  }
}

bool BombUI::Cut(int color, ED_Void finish) {
  BombUI* ui = Inst.Get();
  if (!ui) return false;
  NewHelp::HideFinger3D();
  const size_t at = static_cast<size_t>(ui->colorIndex);
  // Once all swatches are used up, any further cut counts as wrong.
  if (at >= ui->itemList.size() || ui->itemList[at]->colorType != color) {
    Common::PlaySoundEffect("Common:Wrong");
    // `finish` is for the wrong cut alone: it runs after the shake, or at once if the bomb is
    // gone. A right cut never calls it.
    if (Bomb* b = ui->bomb.Get())
      b->Shake(std::move(finish));
    else if (finish)
      finish();
    return false;
  }
  ui->colorIndex += 1;
  ui->itemList[at]->Cut();
  if (ui->colorIndex == static_cast<int>(ui->itemList.size())) {
    if (engine::GameObject* f = ui->vqflash()) f->SetActive(false);
    if (Bomb* b = ui->bomb.Get()) b->StopFlash();
    DelayDoSomeThing::DoThing(kFinishDelay, ui->Guard([ui] { ui->Finish(); }));
  }
  return true;
}

void BombUI::Finish() {
  if (Bomb* b = bomb.Get()) b->GoBack();
  LevelUI::SetCarTargetVisible(true);
  // The trunk icon turns red, as for contraband found.
  LevelUI::SetTrunkTarget(engine::Color(1, 0, 0, 1));
  LevelUI::ShowNomalChooseButton();
  // Closing comes last, after the bomb and the level interface have been dealt with.
  Close();
}

}  // namespace game
