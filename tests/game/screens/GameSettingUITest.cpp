/*
 * Takes the settings dialog through opening, switching sound and music, closing and showing the
 * privacy page. Dialogs come from the static Create, taps go to their controls, and the results
 * are read from the dialog's fields, its on and off objects, the stored strings and the playing
 * music. The tests depend on two shared states: GameSettingUI::Inst, which names the open dialog,
 * and the switches kept through Voice, which must be set before the dialog that shows them is
 * created.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/SdkServices.h"
#include "game/core/Common.h"
#include "game/core/GameSettingUI.h"
#include "game/core/KvSound2D.h"
#include "game/core/Voice.h"

using namespace game;

namespace {

class GameSettingUITest : public ScreensFixture {
 protected:
  // Opened and past its pop, so the close button works.
  GameSettingUI* OpenDialog() {
    GameSettingUI* ui = GameSettingUI::Create();
    // The null check leaves a failed creation for the caller's assert to report.
    if (ui) Eng().RunSeconds(GameSettingUI::kPopTime + 0.05f);
    return ui;
  }
  // A missing object counts as not shown.
  static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
  // Reads the raw string from the store, so a switch changed only in memory would not pass.
  static std::string Stored(const char* key) { return engine::Prefs::Store().GetString(key); }
  // Counts the dialogs on the canvas because Inst lets go of a closing one while its object still
  // exists.
  int Dialogs() { return static_cast<int>(canvas->GetComponentsInChildren<GameSettingUI>(true).size()); }
};

TEST_F(GameSettingUITest, OpensShowingTheStoredSwitches) {
  struct Case {
    bool voice, music;
  };
  // The two mixed cases would catch voice and music being swapped.
  for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    Voice::SetVoice(c.voice);
    Voice::SetMusic(c.music, false);
    GameSettingUI* ui = GameSettingUI::Create();
    ASSERT_NE(ui, nullptr);
    Eng().Step();
    EXPECT_EQ(ui->voice, c.voice);
    EXPECT_EQ(ui->music, c.music);
    EXPECT_EQ(Shown(ui->vqvoiceOn()), c.voice);
    EXPECT_EQ(Shown(ui->vqvoiceOff()), !c.voice);
    EXPECT_EQ(Shown(ui->vqmusicOn()), c.music);
    EXPECT_EQ(Shown(ui->vqmusicOff()), !c.music);
    // Destroyed outright, with no shrink to wait for, so the next Create builds a new dialog from
    // the new switches.
    engine::Object::Destroy(ui->gameObject());
    Eng().Step();
  }
}

TEST_F(GameSettingUITest, SwitchesSilenceEffectsAndPauseTheMusicAtOnce) {
  // The music source belongs to this component, so it has to exist before the music is started.
  engine::GameObject::Create("_LibraryOstra_")->AddComponent<KvSound2D>();
  Voice::PlayBgMusic();
  engine::AudioSource& bgm = *KvSound2D::Instance()->BackgroundSource();
  ASSERT_TRUE(bgm.isPlaying());
  GameSettingUI* ui = OpenDialog();
  ASSERT_NE(ui, nullptr);

  // Off by the pill, on again by the word on it: one tap is one change, stored at once.
  ASSERT_TRUE(Tap(ui->vqvoiceOn()));
  EXPECT_FALSE(ui->voice);
  EXPECT_EQ(Stored(Voice::voice), "0");
  EXPECT_FALSE(Shown(ui->vqvoiceOn()));
  EXPECT_TRUE(Shown(ui->vqvoiceOff()));
  EXPECT_EQ(Common::PlaySoundEffect("Common:Money"), -1);
  EXPECT_TRUE(bgm.isPlaying());  // effects only

  ASSERT_TRUE(Tap(ui->vqmusicOnButton()));
  EXPECT_FALSE(ui->music);
  EXPECT_EQ(Stored(Voice::music), "0");
  EXPECT_FALSE(bgm.isPlaying());
  // The music has played at least through the pop, so this is further from zero than the 0.05
  // tolerance used below, and a restart would be noticed.
  const float pausedAt = bgm.time();

  ASSERT_TRUE(Tap(ui->vqvoiceOffButton()));
  EXPECT_TRUE(ui->voice);
  EXPECT_EQ(Stored(Voice::voice), "1");
  EXPECT_NE(Common::PlaySoundEffect("Common:Money"), -1);

  // Music that ran on during the pause would be about 1 s ahead by the time it is switched on
  // again.
  Eng().RunSeconds(1);
  ASSERT_TRUE(Tap(ui->vqmusicOff()));
  EXPECT_TRUE(ui->music);
  EXPECT_EQ(Stored(Voice::music), "1");
  EXPECT_TRUE(bgm.isPlaying());
  // Resumed where it stood (a frame of play after the tap at most), not restarted nor played on.
  EXPECT_NEAR(bgm.time(), pausedAt, 0.05f);
  EXPECT_TRUE(Shown(ui->vqmusicOn()));
  EXPECT_FALSE(Shown(ui->vqmusicOff()));

  // The switches are what the next dialog reads.
  GameSettingUI::Close();
  // Lets the old dialog finish shrinking; the switch then changes while no dialog is open.
  Eng().RunSeconds(0.3f);
  Voice::SetVoice(false);
  ui = GameSettingUI::Create();
  Eng().Step();
  EXPECT_TRUE(Shown(ui->vqvoiceOff()));
}

TEST_F(GameSettingUITest, CloseWorksOnlyAfterThePopAndShrinksAway) {
  GameSettingUI* ui = GameSettingUI::Create();
  ASSERT_NE(ui, nullptr);
  // While a dialog is open, Create hands back that one instead of stacking another.
  EXPECT_EQ(GameSettingUI::Create(), ui);
  Eng().RunSeconds(0.1f);
  // Still popping: the tap reaches the close button, which does nothing yet.
  EXPECT_EQ(engine::UiQueries::HitAt(*engine::UiQueries::TapPoint(*ui->vqclose())), ui->vqclose());
  ASSERT_TRUE(Tap(ui->vqclose()));
  EXPECT_EQ(GameSettingUI::Inst.Get(), ui);
  Eng().RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(ui->vqbgTransform()->localScale().x, 1.0f);
  EXPECT_EQ(GameSettingUI::Inst.Get(), ui);

  ASSERT_TRUE(Tap(ui->vqclose()));
  // The handle turns false once the dialog is destroyed, whereas the plain pointer ui would
  // dangle.
  engine::Handle<GameSettingUI> closing(ui);
  EXPECT_TRUE(ui->IsClosing());
  EXPECT_FALSE(Shown(ui->vqclose()));
  Eng().RunSeconds(0.15f);
  ASSERT_TRUE(closing);  // still shrinking
  EXPECT_LT(ui->vqbgTransform()->localScale().x, 1.0f);
  // 0.3 s after the tap the shrink is over and the object is gone.
  Eng().RunSeconds(0.15f);
  EXPECT_FALSE(closing);
  EXPECT_FALSE(GameSettingUI::Inst);
  EXPECT_EQ(Dialogs(), 0);
  GameSettingUI::Close();  // none open: nothing
}

TEST_F(GameSettingUITest, CreateOrASecondCloseWhileClosingActsOnOneDialog) {
  GameSettingUI* first = OpenDialog();
  engine::Handle<GameSettingUI> a(first);
  GameSettingUI::Close();
  GameSettingUI::Close();  // the shrinking dialog is no longer the open one
  EXPECT_FALSE(GameSettingUI::Inst);
  GameSettingUI* second = GameSettingUI::Create();
  ASSERT_NE(second, nullptr);
  // The first dialog is still shrinking, so a different pointer means a new dialog, not the old
  // one brought back.
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->IsClosing());
  engine::Handle<GameSettingUI> b(second);
  // Also outlasts the first dialog's shrink, so its end falls within the second one's life.
  Eng().RunSeconds(GameSettingUI::kPopTime + 0.05f);
  EXPECT_FALSE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(GameSettingUI::Inst.Get(), second);  // the old dialog's end left the new one alone
  EXPECT_EQ(GameSettingUI::Create(), second);
  EXPECT_EQ(Dialogs(), 1);
  ASSERT_TRUE(Tap(second->vqclose()));
  Eng().RunSeconds(0.3f);
  EXPECT_FALSE(b);
}

TEST_F(GameSettingUITest, PrivacyOpensThePublisherPageAndTheDialogStays) {
  GameSettingUI* ui = OpenDialog();
  ASSERT_NE(ui, nullptr);
  auto& page = engine::SdkServices::Current().publisher().Privacy();
  // Must be closed beforehand, or the check after the tap would prove nothing.
  ASSERT_FALSE(page.IsOpen());
  ASSERT_TRUE(Tap(ui->vqprivacy()));
  EXPECT_TRUE(page.IsOpen());
  EXPECT_EQ(GameSettingUI::Inst.Get(), ui);
  EXPECT_FALSE(ui->IsClosing());
}

}  // namespace
