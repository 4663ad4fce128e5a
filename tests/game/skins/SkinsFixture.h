#pragma once
// A checkpoint with its officer, the skin row laid out beside it and the gateway past its ready
// signal, every rewarded video filled at once and closing by itself.
#include <gtest/gtest.h>

#include <string>

#include "../sdk/GatewayFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/core/KvSound2D.h"
#include "game/core/UserData.h"
#include "game/level/scene/Role.h"
#include "game/progression/SkinGroup.h"
#include "game/progression/SkinUI.h"

class SkinsTest : public GatewayTest {
 protected:
  SkinsTest() { Begin(Config()); }

  void Begin(const engine::SdkConfig& config) {
    Restart(config);
    engine::Resources::SetRoot("");
    (void)engine::EventSystem::Current();
    engine::GameObject::Create("DelayDoSomeThing")->AddComponent<game::DelayDoSomeThing>();
    engine::GameObject::Create("_LibraryOstra_")->AddComponent<game::KvSound2D>();
    officer = engine::GameObject::Create("Officer");
    officer->AddComponent<game::Role>();
    officer->transform()->SetPosition({1, 0, 3});
    officer->transform()->SetEulerAngles({0, 90, 0});
    group = engine::Resources::Instantiate("NewRole/SkinGroup");
    ASSERT_NE(group, nullptr);
    Ads().SetAutoClose(true);
    Eng().RunSeconds(1.1f);
    ASSERT_TRUE(game::QuorvaneHelper::GameCanStart);
    game::SkinGroup::DoInit();
  }
  // A player who owns and wears only the first skin.
  static void FreshSkins() {
    game::UserData::PeopleHasSkin.SetValue("1");
    game::UserData::PeopleSkinId.SetValue(1);
  }
  // The shop at the checkpoint, as the start screen opens it.
  game::SkinUI* OpenShop() {
    game::SkinUI* ui = game::SkinUI::Create(false);
    game::SkinGroup::ShowSkin(false);
    Eng().Step();
    return ui;
  }
  static game::SkinGroup& G() { return *game::SkinGroup::Inst.Get(); }
  static bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }
  static std::string TextOf(engine::GameObject* node) {
    engine::Text* t = node ? node->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  int Heard(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Current().nullDevice()->Played())
      if (p.clip.find(clip) != std::string::npos) ++n;
    return n;
  }
  // Steps the shop right until the skin is on the target.
  void Browse(game::SkinUI* ui, int id) {
    while (game::SkinGroup::GetIDByIndex(game::SkinGroup::GetNowIndex()) != id &&
           game::SkinGroup::GetNowIndex() < G().MaxIndex)
      ui->Right();
    ASSERT_EQ(game::SkinGroup::GetIDByIndex(game::SkinGroup::GetNowIndex()), id);
  }

  engine::GameObject* officer = nullptr;
  engine::GameObject* group = nullptr;
};
