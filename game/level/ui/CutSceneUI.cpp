#include "game/level/ui/CutSceneUI.h"

#include "engine/tween/Tweens.h"
#include "game/core/DelayDoSomeThing.h"

namespace game {

void CutSceneUI::FadeMask(float to) {
  CanvasRenderer* r = vqmask_CanvasRenderer();
  if (!r) return;
  engine::Handle<CanvasRenderer> h(r);
  // Real time: a slowed or paused game still gets its cut.
  engine::Tweens::Float(r->GetAlpha(), to, FadeTime,
                        [h](float a) {
                          if (CanvasRenderer* c = h.Get()) c->SetAlpha(a);
                        })
      .SetEase(engine::Ease::Linear)
      .SetUnscaled()
      .SetTarget(r)
      .SetId(r);
}

void CutSceneUI::Show(ED_Void CallBack) {
  CutSceneUI* ui = Inst.Get();
  if (!ui) return;
  if (CanvasRenderer* r = ui->vqmask_CanvasRenderer()) {
    engine::Tweens::Kill(r);
    r->SetAlpha(0);
  }
  ui->FadeMask(1);
  // The steps hold this fade, not whatever fade is open when they run; the callback belongs to
  // the caller and runs even when this fade has been closed in the meantime.
  const engine::Handle<CutSceneUI> fade(ui);
  DelayDoSomeThing::DoThing(FadeTime, [fade, CallBack] {
    if (CallBack) CallBack.Invoke();
    CutSceneUI* covered = fade.Get();
    if (!covered) return;
    covered->FadeMask(0);
    DelayDoSomeThing::DoThing(FadeTime, [fade] {
      if (fade && fade.Get() == Inst.Get()) Close();
    });
  });
}

}  // namespace game
