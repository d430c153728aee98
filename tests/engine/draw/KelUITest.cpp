/*
 * Tests how the UI passes layout, input, touches, gestures and drags to its elements. Spy elements
 * write every call into one shared log, so a test can check both who was called and in which
 * order. Touches go to the element that captured them, otherwise to the top of the active input
 * stack, which the fixture starts with screen. A drag takes over its finger until it completes or
 * is cancelled.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/draw/UIFixture.h"

namespace Testing {
namespace {

using enum EKelTouchState;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Writes down what it is asked to do.
struct Spy : UIElement, ICachedSubtree {
  Spy(std::string name, Log& log) : name(std::move(name)), log(log) {}

  void Invalidate() override { Note("invalidate"); }
  void UpdateContentLayout() override { Note("layout"); }
  void Update(float) override { Note("update"); }
  void HandleInput(KelInputManager&) override { Note("input"); }
  bool HandleTouch(const KelTouch&) override {
    // Throws before anything is logged, so a failed touch leaves no entry.
    if (Throws) throw std::runtime_error("the handler failed");
    return Note("touch");
  }
  bool HandleGesture(const KelGesture&) override { return Note("gesture"); }
  void DragHover(UIElement&, const std::any&, const KelTouch&) override { Note("hover"); }
  UIElementPtr AcceptsDrop(UIElement&, const std::any&, const KelTouch&) override {
    return DropTarget;
  }
  bool HandleDrop(UIElement&, const std::any& object, const KelTouch&) override {
    return Note("takes " + std::any_cast<std::string>(object));
  }
  void HandleDragCompleted(const std::any&) override { Note("completed"); }
  void HandleDragCancelled(const std::any&) override { Note("cancelled"); }

  // Returns Handles, so one flag decides whether this spy claims touches, gestures and drops.
  bool Note(const std::string& what) {
    log.push_back(name + ' ' + what);
    return Handles;
  }

  std::string name;
  Log& log;
  bool Handles = false;
  bool Throws = false;
  UIElementPtr DropTarget;
};

class KelUITest : public UIFixture {
 protected:
  KelUITest() { ui.ActiveInputUIElement = screen; }

  // Empties the log as well, so that the next check sees only newer calls.
  Log TakeLog() { return std::exchange(log, {}); }
  void BeginDrag(int touchID) { a->BeginDrag(touchID, std::string("cargo")); }

  Log log;
  std::shared_ptr<Spy> screen = std::make_shared<Spy>("screen", log);
  std::shared_ptr<Spy> a = std::make_shared<Spy>("a", log);
  std::shared_ptr<Spy> b = std::make_shared<Spy>("b", log);
};

TEST_F(KelUITest, LaysOutOnceAtTheNextDraw) {
  KelUI secondary(0, 0, 100, 100);
  KelUI::Secondary = &secondary;
  KelUI::TemplateUIElement = a.get();
  ui.SetRootUIElement(screen);
  EXPECT_FALSE(secondary.GetNeedLayoutUpdate());
  ui.SetNeedLayoutUpdate();
  // A request on either UI marks the other as well, but no layout runs before a draw.
  EXPECT_TRUE(secondary.GetNeedLayoutUpdate());
  EXPECT_THAT(log, IsEmpty());

  ui.Draw();
  ui.Draw();
  EXPECT_THAT(log, ElementsAre("a invalidate", "screen layout"));
  EXPECT_EQ(screen->Layout, UILayout(0, 0, 800, 600));
  secondary.SetNeedLayoutUpdate();
  EXPECT_TRUE(ui.GetNeedLayoutUpdate());
}

TEST_F(KelUITest, InputGoesToTheTopOfTheActiveStack) {
  ui.SetRootUIElement(screen);
  ui.PushActiveInputElement(a);
  ui.Update(0.1f);
  Touch(Pressed);
  EXPECT_THAT(log, ElementsAre("a input", "screen update", "a touch"));
  // Pop returns the element that is active afterwards, not the one removed. The last element
  // cannot be popped.
  EXPECT_EQ(ui.PopActiveInputElement(), screen);
  EXPECT_THROW(ui.PopActiveInputElement(), std::logic_error);
}

TEST_F(KelUITest, ACaptureLastsUntilItsOwnerOrTheTouchEndsIt) {
  a->CaptureTouch(1);
  // b does not own the capture, so this has no effect, and the release still goes to a before it
  // ends the capture.
  b->ReleaseTouch(1);
  Touch(Moved, 0);
  Touch(Released, 1);
  Touch(Pressed, 1);
  EXPECT_THAT(TakeLog(), ElementsAre("screen touch", "a touch", "screen touch"));

  a->CaptureTouch(1);
  // A later capture replaces the earlier one, so a gets nothing from here on.
  b->CaptureTouch(1);
  Touch(Moved, 1);
  b->ReleaseTouch();
  Touch(Moved, 1);
  EXPECT_THAT(log, ElementsAre("b touch", "screen touch"));
}

TEST_F(KelUITest, ACaptureNeverStealsTheNextTouch) {
  // Ways in which a captured touch can end other than by a release that its owner handles. After
  // each one, a new press with the same id must go to screen.
  const std::function<void()> endings[] = {
      [&] { Touch(Invalid); },
      [&] {
        BeginDrag(0);
        Touch(Released);
      },
      [&] {
        // With no active element the release goes unhandled, yet it must still end the capture.
        ui.PushActiveInputElement(nullptr);
        EXPECT_FALSE(Touch(Released));
        ui.PopActiveInputElement();
      },
      [&] {
        a->Throws = true;
        EXPECT_THROW(Touch(Released), std::runtime_error);
        a->Throws = false;
      },
  };
  for (const auto& end : endings) {
    a->CaptureTouch(0);
    end();
    log.clear();
    Touch(Pressed);
    // The address difference is the index of the failing case.
    EXPECT_THAT(log, ElementsAre("screen touch")) << "ending " << &end - endings;
  }
}

TEST_F(KelUITest, GesturesGoToTheirCaptorElseToEveryoneInTurn) {
  b->CaptureTouch(2);
  a->CaptureTouch(1);
  // Only the captor is asked, even though it does not handle the gesture.
  EXPECT_FALSE(ui.HandleGesture({.TouchID = 1}));
  EXPECT_THAT(TakeLog(), ElementsAre("a gesture"));
  EXPECT_FALSE(ui.HandleGesture({.TouchID = 0}));
  // Touch 0 has no captor, so those holding other touches are asked first, b before a as it
  // captured first, and the active element last. The first to handle it ends the round.
  EXPECT_THAT(TakeLog(), ElementsAre("b gesture", "a gesture", "screen gesture"));
  b->Handles = true;
  EXPECT_TRUE(ui.HandleGesture({.TouchID = 0}));
  EXPECT_THAT(log, ElementsAre("b gesture"));
}

TEST_F(KelUITest, ADragCompletesOnlyWhenATargetTakesTheDrop) {
  struct Case {
    UIElementPtr target;
    bool takes;
    EKelTouchState ending;
    Log expected;
  };
  for (const Case& c :
       {Case{b, true, Released, {"b takes cargo", "a completed"}},
        Case{b, false, Released, {"b takes cargo", "a cancelled"}},
        Case{nullptr, true, Released, {"a cancelled"}}, Case{b, true, Invalid, {"a cancelled"}}}) {
    screen->DropTarget = c.target;
    b->Handles = c.takes;
    BeginDrag(0);
    EXPECT_TRUE(ui.InDrag());
    EXPECT_TRUE(Touch(c.ending));
    EXPECT_EQ(TakeLog(), c.expected);
    EXPECT_FALSE(ui.InDrag());
  }
}

TEST_F(KelUITest, TheDragImageIsCentredOnItsFingerOnceThatMoves) {
  KelUI::DefaultScale = 3;
  BeginDrag(1);
  // Holding still reports a hover but does not place the image, so the first draw shows none. The
  // other finger is an ordinary touch for screen.
  Touch(Held, 1, {50, 50});
  Touch(Moved, 2, {70, 70});
  ui.Draw();
  Touch(Moved, 1, {100.5f, 200});
  ui.Draw();
  Touch(Released, 1);
  ui.Draw();
  // One corner from three draws: the image appears only between the move and the release. It is
  // centred at scale 3 and placed on whole pixels, although the finger's x is 100.5.
  EXPECT_THAT(drawn.ImageCorners, ElementsAre(Vector2(91, 191)));
  EXPECT_THAT(log, ElementsAre("screen hover", "screen touch", "screen hover", "a cancelled"));
}

TEST_F(KelUITest, AnActionShowsTheGlyphOfItsFirstPadButton) {
  input.SetButtonImage(Buttons::A, KelUI::DefaultDragImage);
  input.AddMapping("Accept", std::make_shared<ButtonMapping>(std::vector{Buttons::A, Buttons::B}));
  // B comes first and has no image. The search does not go on to A, so the result is null, as it
  // is for a key or an unknown action.
  input.AddMapping("Back", std::make_shared<ButtonMapping>(std::vector{Buttons::B, Buttons::A}));
  input.AddMapping("Type", std::make_shared<KeyMapping>(std::vector{KelInputKey::A}));
  EXPECT_EQ(input.GetInputImage("Accept"), KelUI::DefaultDragImage);
  for (const char* name : {"Back", "Type", "Unknown"}) EXPECT_FALSE(input.GetInputImage(name));
}

}  // namespace
}  // namespace Testing
