/*
 * Turns the two inspector switches into startup actions, runs the base class's awake step, and
 * then lets the first application object store the language and load the game scene.
 */
#include "game/core/ApplicationScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/KvUtils.h"
#include "game/core/SettingReader.h"

namespace game {

void ApplicationScene::Describe(engine::TypeBuilder<ApplicationScene>& t) {
  t.Field("IsShowLog", &ApplicationScene::IsShowLog).Field("IsShowReporter", &ApplicationScene::IsShowReporter);
}

void ApplicationScene::SuperOnAwake() {
  if (IsShowReporter) KvUtils::Instantiate("Debug/LogReporter", nullptr);
  if (!IsShowLog) engine::Log::SetEnabled(false);
  // Sampled ahead of the base awake step, so the answer describes the state before this object
  // took part.
  const bool first = AppInstance() == nullptr;
  KvApplication::SuperOnAwake();
  // A second application object stops at the guard: no language step and no scene load.
  if (!first) return;
  Initialize();
  engine::Engine::Current().world().LoadScene(kGameScene);
}

void ApplicationScene::Initialize() {
  SettingAsset* asset = SettingReader::ScriptableObject();
  if (!asset) return;
  const int language = SettingReader::SystemLanguage();
  // Both Chinese variants are stored as the one kChinese value; other language values pass through
  // unchanged.
  asset->Language = (language == SettingAsset::kChineseSimplified || language == SettingAsset::kChineseTraditional)
                        ? SettingAsset::kChinese
                        : language;
}

}  // namespace game
