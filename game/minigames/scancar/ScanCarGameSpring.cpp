/*
 * A deployment starts in DoOut, which clears the flags, plays the out state and schedules a check
 * after CheckTime. Both physics callbacks lead to OnContact, which marks the deployment as taken
 * and pushes the touching car aside. The delayed check reads IsCollision to choose between
 * withdrawing at once and pulling in the chosen car. SpringCarFinish receives true for a pushed
 * car and false for a pulled one.
 */
#include "game/minigames/scancar/ScanCarGameSpring.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "game/core/DelayDoSomeThing.h"
#include "game/minigames/scancar/ScanCar.h"
#include "game/minigames/scancar/ScanCarGame.h"

namespace game {

void ScanCarGameSpring::Describe(engine::TypeBuilder<ScanCarGameSpring>& t) {
  t.Field("animator", &ScanCarGameSpring::animator);
}

void ScanCarGameSpring::Play(const char* state) {
  if (engine::Animator* a = animator.Get()) a->Play(state);
}

void ScanCarGameSpring::GoIn() {
  out_ = false;
  Play(InState);
}

// A contact left over from an earlier deployment must not stand in for this one's car.
void ScanCarGameSpring::DoOut(ScanCar* car) {
  IsCollision = false;
  taken_ = false;
  out_ = true;
  Play(OutState);
  engine::Handle<ScanCar> chosen(car);
  DelayDoSomeThing::DoThing(CheckTime, Guard([this, chosen] {
    if (IsCollision) {
      IsCollision = false;
      GoIn();
      return;
    }
    // Set before the pull starts: out_ stays true until GoIn, so otherwise the pulled car touching
    // the strip would also be pushed and judged.
    taken_ = true;
    ScanCar* c = chosen.Get();
    if (!c) {
      GoIn();
      return;
    }
    // With the strip at z 40 the car is drawn to z 50, and the strip withdraws about 1.0 second
    // after DoOut: 0.5 waiting, 0.5 pulling.
    engine::Tweens::MoveZ(c->transform(), transform()->position().z + PullGap, PullTime)
        .SetId(c->transform())
        .OnComplete(Guard([this, chosen] {
          GoIn();
          ScanCarGame::SpringCarFinish(chosen.Get(), false);
        }));
  }), this);
}

void ScanCarGameSpring::OnTriggerEnter(engine::Collider* other) { OnContact(other); }
void ScanCarGameSpring::OnCollisionEnter(const engine::Collision& collision) { OnContact(collision.collider.Get()); }

// Only a strip that is out judges, and only the first car of a deployment.
void ScanCarGameSpring::OnContact(engine::Collider* other) {
  if (!other || other->gameObject()->name() != "car") return;
  engine::Transform* parent = other->transform()->parent();
  ScanCar* car = parent ? parent->gameObject()->GetComponent<ScanCar>() : nullptr;
  if (!car || !out_ || taken_) return;
  IsCollision = true;
  taken_ = true;
  engine::Handle<ScanCar> pushed(car);
  engine::Tweens::MoveX(car->transform(), car->transform()->position().x + PushDistance, PushTime)
      .OnComplete(Guard([pushed] { ScanCarGame::SpringCarFinish(pushed.Get(), true); }));
}

}  // namespace game
