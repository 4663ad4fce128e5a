#include "game/progression/SignInUI.h"

#include "engine/core/Log.h"

namespace game {

engine::Handle<SignInUI> SignInUI::Inst;

SignInUI* SignInUI::Create() {
  if (SignInUI* open = Inst.Get()) return open;
  engine::Log::Info("SignInUI: the daily bonus is due");
  return nullptr;
}

}  // namespace game
