#pragma once
// The pattern every screen follows: one open instance in `Inst`, `Create` instantiating
// "UI/<class name>" under the scene's "Canvas" with its texts filled, and `Close` destroying it.
// The node accessors `vq<Node>`, `vq<Node>Transform` and `vq<Node>_<Kind>` are declared with
// SCREEN_NODE / SCREEN_NODE_COMPONENT / SCREEN_ROOT*: each finds its node once by name below the
// screen and keeps a weak handle, searching again while the node is missing or destroyed. Each
// macro also declares its node in ScreenNodes, so the content check reads the very list the
// screen's code uses.
//
//   class TipsUI : public ScreenBase<TipsUI> {
//     ENGINE_COMPONENT(TipsUI, void)
//     SCREEN_ROOT(TipsUI)
//     SCREEN_NODE(bg)
//     SCREEN_NODE_COMPONENT(bg, CanvasGroup)
//     ...
//   };
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Common.h"
#include "game/core/KvUtils.h"
#include "game/core/ScreenNodes.h"

namespace game {

// The component kinds screens reach on their nodes, by the names the screen tables use.
using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::CanvasRenderer;
using engine::Image;
using engine::Mask;
using engine::Outline;
using engine::RectTransform;
using engine::Slider;
using engine::Text;
using engine::Toggle;

template <class X>
class ScreenBase : public engine::Component {
 public:
  static inline engine::Handle<X> Inst;

  // The open screen, or a new one; null (with an error naming what is missing) when the scene
  // has no "Canvas" or the template cannot be made.
  static X* Create() {
    if (X* open = Inst.Get()) return open;
    const std::string path = std::string("UI/") + X::TypeNameStatic();
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) {
      engine::Log::Error(X::TypeNameStatic(), ": the scene has no \"Canvas\"; the screen cannot open");
      return nullptr;
    }
    engine::GameObject* go = Common::InstantiateDump(path, canvas);
    if (!go) {
      engine::Log::Error(X::TypeNameStatic(), ": the screen template \"", path, "\" cannot be made");
      return nullptr;
    }
    X* screen = go->AddComponent<X>();
    // The open screen of one run is not the next run's.
    [[maybe_unused]] static const bool registered = [] {
      engine::Statics::Add(std::string(X::TypeNameStatic()) + "::Inst", [] { Inst = nullptr; }, [] { return Inst == nullptr; });
      return true;
    }();
    Inst = screen;
    return screen;
  }

  static void Close() {
    X* screen = Inst.Get();
    if (!screen) return;
    static_cast<ScreenBase*>(screen)->OnClose();
    engine::Object::Destroy(screen->gameObject());
    Inst = nullptr;
  }

 protected:
  // Undo the screen's own subscriptions before it goes.
  virtual void OnClose() {}

  engine::GameObject* FindNode(engine::Handle<engine::GameObject>& cache, std::string_view name) {
    if (engine::GameObject* g = cache.Get()) return g;
    engine::GameObject* found = KvUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
    cache = found;
    return found;
  }

  template <class K>
  K* FindNodeComponent(engine::Handle<K>& cache, engine::GameObject* node) {
    if (K* k = cache.Get()) return k;
    K* found = node ? node->GetComponent<K>() : nullptr;
    cache = found;
    return found;
  }
};

}  // namespace game

#define SCREEN_ROOT(Class)                                                  \
 public:                                                                    \
  engine::GameObject* vq##Class() { return this->gameObject(); }           \
  engine::Transform* vq##Class##Transform() { return this->transform(); }

#define SCREEN_ROOT_COMPONENT(Class, Kind)                                                     \
 private:                                                                                      \
  engine::Handle<Kind> m##Class##_##Kind;                                                      \
  static inline const bool kDeclared##Class##_##Kind =                                         \
      ::game::ScreenNodes::DeclareComponent(TypeNameStatic(), "", #Kind);                      \
                                                                                               \
 public:                                                                                       \
  Kind* vq##Class##_##Kind() { return this->FindNodeComponent(m##Class##_##Kind, this->gameObject()); }

#define SCREEN_NODE(Node)                                                        \
 private:                                                                        \
  engine::Handle<engine::GameObject> m##Node;                                    \
  static inline const bool kDeclared##Node =                                     \
      ::game::ScreenNodes::DeclareNode(TypeNameStatic(), #Node, #Node);          \
                                                                                 \
 public:                                                                         \
  engine::GameObject* vq##Node() { return this->FindNode(m##Node, #Node); }     \
  engine::Transform* vq##Node##Transform() {                                     \
    engine::GameObject* g = vq##Node();                                          \
    return g ? g->transform() : nullptr;                                         \
  }

#define SCREEN_NODE_COMPONENT(Node, Kind)                                                 \
 private:                                                                                 \
  engine::Handle<Kind> m##Node##_##Kind;                                                  \
  static inline const bool kDeclared##Node##_##Kind =                                     \
      ::game::ScreenNodes::DeclareComponent(TypeNameStatic(), #Node, #Kind);              \
                                                                                          \
 public:                                                                                  \
  Kind* vq##Node##_##Kind() { return this->FindNodeComponent(m##Node##_##Kind, vq##Node()); }

// For a node whose name is not an identifier ("Fill Area"): SCREEN_NODE_NAMED(FillArea, "Fill Area").
#define SCREEN_NODE_NAMED(Ident, NodeName)                                       \
 private:                                                                        \
  engine::Handle<engine::GameObject> m##Ident;                                   \
  static inline const bool kDeclared##Ident =                                    \
      ::game::ScreenNodes::DeclareNode(TypeNameStatic(), #Ident, NodeName);      \
                                                                                 \
 public:                                                                         \
  engine::GameObject* vq##Ident() { return this->FindNode(m##Ident, NodeName); } \
  engine::Transform* vq##Ident##Transform() {                                    \
    engine::GameObject* g = vq##Ident();                                         \
    return g ? g->transform() : nullptr;                                         \
  }
