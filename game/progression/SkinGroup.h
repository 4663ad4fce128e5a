#pragma once
// The row of officer skin models browsed in the skin shop, laid out beside a target pose (the
// officer at the checkpoint, or the skin house's pedestal at home), and the set of owned skins.
// The worn skin's model stands on the target; browsing slides the whole row. Models of skins not
// owned wear the shared locked look and stand raised on a pedestal.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "game/core/ED_Void.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class Role;

class SkinGroup : public engine::Component {
 public:
  ENGINE_COMPONENT(SkinGroup, void)
  static void Describe(engine::TypeBuilder<SkinGroup>& t);

  static engine::Handle<SkinGroup> Inst;

  // The pedestal template node; one hidden copy per model is made under its parent.
  engine::Handle<engine::Transform> taiziGo;
  static constexpr float gap = 2.0f;
  // Pedestal height at the checkpoint, and how far above the pedestal a locked model stands.
  static constexpr float kMapTaiziHeight = 0.1f;
  static constexpr float kAboveTaizi = 0.135f;
  static constexpr float kStepTime = 1.0f;
  static constexpr float kGoTime = 0.5f;

  int NowIndex = 0;
  int MaxIndex = 0;
  bool IsInit = false;

  // Lays the row out on `target` unless already laid out; no target means the officer avatar.
  static void DoInit(engine::Transform* target = nullptr);
  static void ResetInit();
  // Hides the officer avatar and shows every model in its owned or locked look.
  static void ShowSkin(bool IsHome);
  // Hides the models and pedestals and brings the officer back.
  static void Close(int usedId, bool IsGoMap);
  static void Left();
  static void Right();
  static void GoIndex(int index, ED_Void finish = nullptr);
  // Drag preview towards the neighbour at NowIndex + offIndex; NowIndex stays.
  static void MoveIndex(float per, int offIndex);
  // Commits one step to NowIndex + offIndex when it exists.
  static void MoveIndex(int offIndex);
  static int GetNowIndex();
  static int GetIDByIndex(int index);
  static int GetIndexById(int id);
  // Whether the skin is owned; answers from the set read when the group was created.
  static bool HasSkin(int id);
  // Marks a skin owned and shows its model stepping off the pedestal (hidden again unless IsShow).
  static void BuySkin(int id, bool IsShow);
  // The model of the skin plays its wear pose.
  static void UseSkin(int id);

  // Test and tool views of the layout.
  engine::Transform* GetModelTransform(int index) const;
  engine::Transform* GetTaiziTransform(int index) const;
  engine::Vector3 GetPoint(int index) const;
  bool IsLocked(int index) const;
  int ModelCount() const { return static_cast<int>(skinIndexList.size()); }

 protected:
  void Awake() override;
  void Start() override { Officer(); }

 private:
  struct Model {
    engine::Handle<Role> role;
    engine::Handle<engine::GameObject> go;
    int skinId = 1;
    engine::Handle<engine::Transform> taizi;
    // Each renderer's own materials, put back when the skin becomes owned.
    std::vector<std::pair<engine::Handle<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>> looks;
    engine::Vector3 ground{0, 0, 0};  // where the model stands in the group's space
    bool locked = false;
  };

  static std::set<int> hasSkin;

  // The officer avatar. The preview models are officers too and claim the avatar slot as they
  // wake; the officer that held it before the row was made gets it back.
  Role* Officer();
  bool IsModel(const Role* role) const;
  engine::Handle<Role> officer_;

  void UpdatePoint(engine::Transform* target);
  Model* GetRoleById(int id);
  Model* GetRoleByIndex(int index);
  int GetRoleIndexById(int id) const;
  engine::Transform* GetTaiziByIndex(int index) const;
  void UpdateSkin(Model& m, bool IsHome);
  void MoveTo(int index, float time, ED_Void finish);
  void PlayState(Model& m, const char* state);

  std::map<int, int> skinIdList;  // skin id -> model index
  std::vector<Model> skinIndexList;
  std::map<int, engine::Vector3> pointList;
};

}  // namespace game
