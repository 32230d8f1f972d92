/*
 * Checks when the engine calls components and tasks, and when nodes come and go. Probes placed by
 * scene text, and the coroutines below, write their steps into one global diary, which the tests
 * compare with the expected order. Loading a scene with LoadSceneText already runs its first
 * frame, so those steps are in the diary before a test calls driver.Wait. Taking the diary also
 * empties it, which keeps each comparison to the steps since the last one.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global, because coroutines that belong to no probe write here too.
std::vector<std::string> diary;

std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

/// Writes the steps named in `notes` into the diary.
struct Probe : Component {
  void Describe(Fields& fields) override {
    fields("notes", notes);
    fields("order", order);
    fields("other", other);
    fields("hidesItself", hidesItself);
  }
  int Order() const override { return order; }
  // Looks for the step as plain text within the notes, which works because no step's name is
  // contained in another's.
  void Note(const std::string& step) const {
    if (notes.find(step) != notes.npos) diary.push_back(GetNode().name + " " + step);
  }
  void OnCreate() override {
    Note("create");
    // Kept from the moment of creation, so a test can tell whether the other node's fields had
    // been read by then.
    otherOrderAtCreation = other ? other->order : 0;
    positionAtCreation = GetNode().WorldPosition();
  }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnFirstFrame() override {
    Note("first");
    if (hidesItself) GetNode().SetActive(false);
  }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
  void OnQuit() override { Note("quit"); }
  void OnDestroy() override {
    Note("destroy");
    // The reference may be empty, as it is for probes whose test does not set it.
    if (hidesOnDestroy) hidesOnDestroy->SetActive(false);
  }

  std::string notes;
  int order = 0, otherOrderAtCreation = 0;
  bool hidesItself = false;
  Ref<Probe> other;
  Ref<Node> hidesOnDestroy;
  Vec3 positionAtCreation;
};

class Lifecycle : public EngineTest {
 protected:
  // Scene text can name Probe only once it is registered, and the diary may still hold steps from
  // an earlier test.
  Lifecycle() {
    ComponentRegistry::Add<Probe>();
    diary.clear();
  }
  Probe& ProbeAt(const std::string& path) { return *NodeAt(path).GetComponent<Probe>(); }
};

// The text is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Task Mark(std::string text) {
  diary.push_back(text + " begins");
  co_await EndOfFrame();
  diary.push_back(text + " drawn");
  co_await NextFrame();
  diary.push_back(text + " ends");
}

Task MarkTwice() {
  co_await Mark("a");
  co_await Mark("b");
}

template <class Wait>
Task After(Wait wait) {
  co_await wait;
}

// Hiding the owner does not cut the running step short: the task goes on to its next wait and is
// not resumed from there.
Task HideOwner(Ref<Node> owner) {
  co_await NextFrame();
  owner->SetActive(false);
  diary.push_back("finishes its step");
  co_await NextFrame();
  diary.push_back("never");
}

TEST_F(Lifecycle, RunsThePhasesInOrder) {
  LoadSceneText(R"(nodes:
  - {name: A, Probe: {notes: create enable first fixed frame late pause resume quit, other: ../B}}
  - {name: B, Probe: {notes: frame, order: -1}})");
  // B's lower order puts its frame step before A's, although it comes later in the file.
  EXPECT_THAT(TakeDiary(), ElementsAre("A create", "A enable", "A first", "A fixed", "B frame", "A frame", "A late"));
  EXPECT_EQ(ProbeAt("A").otherOrderAtCreation, -1) << "a later node's fields are set before any creation step";

  // The second pause changes nothing, so a single one is noted.
  driver.Run("pause\npause\nresume");
  driver.GetEngine().Quit();
  EXPECT_THAT(TakeDiary(), ElementsAre("A pause", "A resume", "A quit"));
}

TEST_F(Lifecycle, GivesTheFirstFrameOnceAndEvenBelowAPanelThatHidItself) {
  LoadSceneText(R"(nodes:
  - {name: Panel, Probe: {hidesItself: true}, children: [{name: Child, Probe: {notes: first frame}}]}
  - {name: Later, active: false, Probe: {notes: first}})");
  // The child still gets its first step although its panel was hidden in the same frame, but no
  // frame step follows.
  EXPECT_THAT(TakeDiary(), ElementsAre("Child first"));
  EXPECT_TRUE(NodeAt("Panel/Child").IsActiveSelf());
  EXPECT_FALSE(NodeAt("Panel/Child").IsActiveInHierarchy());
  // The search passes over inactive nodes, and by now every probe is on one.
  EXPECT_EQ(World::FindComponent<Probe>(), nullptr);

  // Showing the node a second time must not repeat its first step.
  for (const bool active : {true, false, true}) {
    NodeAt("Later").SetActive(active);
    driver.Wait();
  }
  EXPECT_THAT(TakeDiary(), ElementsAre("Later first"));
}

TEST_F(Lifecycle, DestroysAtTheEndOfTheFrameAndEmptiesReferences) {
  LoadSceneText(R"(nodes:
  - {name: A, Probe: {notes: late disable destroy}, children: [{name: B, Probe: {notes: destroy}}]}
  - {name: C, Probe: {notes: destroy}})");
  const Ref<Node> b = &NodeAt("A/B"), c = &NodeAt("C");
  const Ref<Probe> onB = &ProbeAt("A/B"), onC = &ProbeAt("C");
  TakeDiary();
  NodeAt("A").Destroy();
  // B is now due to go in three ways, with its parent, as a node and through its component, yet
  // its destruction is noted once.
  b->Destroy();
  onB->Destroy();
  onC->Destroy();
  // Destroying only marks things; references stay valid until the frame ends.
  EXPECT_TRUE(b && onC);

  driver.Wait();
  EXPECT_THAT(TakeDiary(), ElementsAre("A late", "B destroy", "C destroy", "A disable", "A destroy"));
  EXPECT_FALSE(b || onB || onC);
  // Only the component on C was destroyed, so its node lives on.
  EXPECT_TRUE(c);
}

TEST_F(Lifecycle, LetsADestructionStepHideWhatDiedBeforeIt) {
  LoadSceneText("nodes: [{name: A, Probe: {notes: disable destroy}, children: [{name: B, Probe: {notes: destroy}}]}]");
  // A is destroyed before its child, so B's step hides a node that has already been disabled; no
  // second disable may be noted.
  ProbeAt("A/B").hidesOnDestroy = &NodeAt("A");
  NodeAt("A").Destroy();
  driver.Wait();
  EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "A destroy", "B destroy"));
}

TEST_F(Lifecycle, PlacesATemplateCopyBeforeItsCreation) {
  LoadSceneText("{templates: {Thing: {Probe: {}}}, nodes: [{name: Parent, position: [10, 0]}]}");
  const Node* copy = Template::Named("Thing").Instantiate(&NodeAt("Parent"), Vec3(1, 2, 3));
  // The position given is relative to the parent and already in place when the creation step runs:
  // 10 + 1 = 11.
  EXPECT_EQ(copy->GetComponent<Probe>()->positionAtCreation, Vec3(11, 2, 3));
}

TEST_F(Lifecycle, HoldsALoadUntilItIsAllowedAndKeepsPersistentNodes) {
  LoadSceneText("nodes: [{name: Old, Probe: {notes: destroy}}, {name: Kept, Probe: {notes: destroy}}]");
  WriteResource("Scenes/Next.yaml", "nodes: [{name: New, Probe: {notes: create first}}]");
  NodeAt("Kept").MakePersistent();
  const auto load = Scenes::Load("Scenes/Next");
  // Held back, the load stops at 0.9 and leaves the old scene untouched, however many frames pass.
  load->allowActivation = false;
  driver.Wait(5);
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_THAT(diary, IsEmpty());

  load->allowActivation = true;
  driver.Wait();
  EXPECT_TRUE(load->IsDone());
  // The old scene goes before the new one is created, and the persistent node notes no
  // destruction.
  EXPECT_THAT(TakeDiary(), ElementsAre("Old destroy", "New create", "New first"));
  EXPECT_TRUE(Scenes::Load("Scenes/Missing")->HasFailed());
  EXPECT_EQ(driver.log.TakeErrors(), "Scenes/Missing.yaml: the file is missing");
}

TEST_F(Lifecycle, TakesOneFixedStepForANearSixtiethAndCapsAStall) {
  LoadSceneText("nodes: [{name: A, Probe: {notes: fixed}}]");
  // A frame close to a sixtieth counts as exactly one step: 0.0160 alone would fall short of it,
  // yet still gives one. Five seconds would need 300 steps and are capped at 6.
  const std::pair<double, std::size_t> cases[] = {{0.0160, 1}, {0.0175, 1}, {0.0165, 1}, {0.034, 2}, {5, 6}};
  for (const auto& [seconds, steps] : cases) {
    // Also drops the fixed step that loading the scene has noted.
    TakeDiary();
    driver.GetEngine().Update(seconds);
    EXPECT_EQ(diary.size(), steps) << seconds;
  }
}

TEST_F(Lifecycle, StartsATaskAtOnceAndRunsAwaitedTasksInLine) {
  LoadSceneText("nodes: [{name: A, Probe: {}}]");
  const TaskHandle task = ProbeAt("A").StartTask(MarkTwice());
  EXPECT_THAT(TakeDiary(), ElementsAre("a begins"));
  driver.Wait();
  EXPECT_THAT(TakeDiary(), ElementsAre("a drawn"));
  driver.Wait();
  // The end of the first awaited task and the start of the second fall in the same frame, with no
  // wait between them.
  EXPECT_THAT(TakeDiary(), ElementsAre("a ends", "b begins", "b drawn"));
  driver.Wait();
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Lifecycle, ScalesGameWaitsButNotRealOnes) {
  LoadSceneText("nodes: [{name: A, Probe: {}}]");
  Time::scale = 0.5f;
  const TaskHandle game = ProbeAt("A").StartTask(After(GameSeconds(0.5f)));
  const TaskHandle real = ProbeAt("A").StartTask(After(RealSeconds(0.5f)));
  // At half speed, half a second of game time takes 60 frames, and of real time 30. Each wait is
  // checked one frame before its end and at it.
  driver.Wait(29);
  EXPECT_TRUE(real.IsRunning());
  driver.Wait();
  EXPECT_FALSE(real.IsRunning());
  driver.Wait(29);
  EXPECT_TRUE(game.IsRunning());
  driver.Wait();
  EXPECT_FALSE(game.IsRunning());
}

TEST_F(Lifecycle, EndsTasksWithTheirOwnerOrItsActivity) {
  LoadSceneText("nodes: [{name: A, Probe: {}}, {name: B, Probe: {}}]");
  ProbeAt("A").StartTask(HideOwner(&NodeAt("A")));
  ProbeAt("B").StartTask(Mark("doomed"));
  NodeAt("B").Destroy();
  driver.Wait();
  // A's node is hidden by now, so the task does not even begin and leaves no mark in the diary.
  EXPECT_FALSE(ProbeAt("A").StartTask(Mark("inactive")).IsRunning());
  NodeAt("A").SetActive(true);
  driver.Wait(3);
  // B is destroyed only at the end of the frame, so its task still reaches the drawing but not the
  // frame after. Showing A again does not revive the task that ended when it was hidden.
  EXPECT_THAT(diary, ElementsAre("doomed begins", "finishes its step", "doomed drawn"));
}

TEST_F(Lifecycle, NamesTheFileAndLineOfABrokenScene) {
  // Each snippet is put on the third line of the scene, after a node named Plain, which matches
  // the 3 in the message. The last is broken YAML, for which only the file and line are compared.
  const std::pair<const char*, const char*> cases[] = {
      {"  - Nonesuch: {}", "unknown component 'Nonesuch'"},
      {"  - Probe: {speed: 1}", "unknown field 'speed' in Probe"},
      {"  - Probe: {order: soon}", "'order' expects a whole number, not 'soon'"},
      {"  - Probe: {other: Lost}", "there is no node 'Lost'"},
      {"  - Probe: {other: /Plain}", "'/Plain' lacks the component"},
      {"  - Image: {sprite: ../../lost}", "there is no picture"},
      {"  - Text: {style: lost}", "unknown style 'lost'"},
      {"  - use: Lost", "unknown template 'Lost'"},
      {"  - {name: [}", ""},
  };
  for (const auto& [line, message] : cases)
    EXPECT_THAT([&] { LoadSceneText(std::string("nodes:\n  - name: Plain\n") + line); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string("Scenes/Inline.yaml:3: ") + message)));
}

}  // namespace
}  // namespace vellmoor
