/*
 * Watches the field camera follow the leader over a narrow, high map. Tests move the leader or
 * change the camera's tracking settings, let frames pass and compare positions; zoom and rotation
 * run as tasks on the event manager.
 */
#include "FloorTest.h"
#include "engine/render/Camera.h"
#include "field/characters/MoveCamera.h"

namespace vellmoor {

namespace {

class FieldCamera : public FloorTest {
 protected:
  /// A map ten chips wide, which is narrower than the view, and sixty high.
  void SetUp() override {
    FloorTest::SetUp();
    std::vector<std::string> rows(60, std::string(10, '.'));
    rows[30][0] = '@';
    Build(rows);
    camera = World::FindComponent<MoveCamera>();
    camera->trakingSetting.targetObject = &Leader().GetNode();
  }
  Vec2 Centre() const { return camera->GetNode().AnchoredPosition(); }

  MoveCamera* camera = nullptr;
};

TEST_F(FieldCamera, SitsOnItsTargetButStaysInsideTheMap) {
  Push(kDownward, 5);
  // Ten chips of 0.24 are 2.4 wide, so the view rests on their middle, 1.2, and follows the leader
  // in y alone.
  EXPECT_TRUE(Equal(Centre(), {1.2f, Leader().Position().y}));
  Rest();
  Characters().SetCharacterPosition(kLeader, 0, 9, 0);
  driver.Wait();
  EXPECT_NEAR(camera->GetCameraRect().YMax(), 0, 1e-5);
  EXPECT_FLOAT_EQ(Centre().x, 1.2f);

  // Without tracking, the map's borders do not hold the camera either.
  camera->trakingSetting.isMove = false;
  camera->ResetCamera({-5, 5, 0});
  driver.Wait();
  EXPECT_EQ(Centre(), Vec2(-5, 5));
}

TEST_F(FieldCamera, ALagClosesInWithoutOvershooting) {
  driver.Wait();
  camera->trakingSetting.lateSpeed = 0.3f;
  Characters().SetCharacterPosition(kLeader, 0, 0, 40);
  const auto gap = [&] { return Centre().y - Leader().Position().y; };
  driver.Wait(9);
  // The lag acts like a critically damped spring: after 0.15 s with a time of 0.3 the share left
  // is (1 + 1) / e = 0.736 of the ten chips.
  EXPECT_NEAR(gap(), 2.4 * 0.736, 0.01);
  driver.Wait(90);
  // The range from 0 to 0.002 leaves no room for a negative gap, which would be an overshoot.
  EXPECT_NEAR(gap(), 0.001, 0.001);
}

TEST_F(FieldCamera, JumpsOntoItsTargetOnItsFirstFrame) {
  Node* other = Template::Named("FieldCamera").Instantiate(nullptr, Vec3(3, 3, -10));
  // A lag of 5 would leave the camera far behind if the first frame obeyed it.
  other->GetComponent<MoveCamera>()->trakingSetting = {true, &Leader().GetNode(), 5, false};
  driver.Wait();
  EXPECT_TRUE(Equal(other->position, Leader().Position() + Vec3(0, 0, -10)));
}

TEST_F(FieldCamera, ZoomsAndSpinsOverTimeAndIgnoresNonsense) {
  camera->SetZoom(1);
  camera->SetZoom(0);
  camera->SetZoom(-2);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 4.8f);
  int calls = 0;
  // This callback would add 10, so the final count of 1 proves that it does not run.
  Events().StartTask(camera->SetZoomFade(5, 0, [&] { calls += 10; }));
  Events().StartTask(camera->SetZoomFade(3, 1, [&] { ++calls; }));
  Events().StartTask(camera->SetRotation(2, 1));
  driver.Wait(30);
  // Halfway from zoom 1 to 3 is 2, and 4.8 / 2 = 2.4. Half of two turns is 360 degrees.
  EXPECT_NEAR(Camera::Main()->orthographicSize, 2.4, 0.01);
  EXPECT_NEAR(camera->GetNode().rotation, 360, 0.1);
  driver.Wait(10);
  // Begins while the first spin is still running, and must end upright all the same.
  Events().StartTask(camera->SetRotation(1, 1));
  driver.Wait(62);
  EXPECT_EQ(camera->zoom, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(camera->GetNode().rotation, 0);
}

}  // namespace

}  // namespace vellmoor
