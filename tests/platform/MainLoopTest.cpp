/*
 * Feeds real SDL events to an offscreen machine and checks what reaches the component and the
 * host's input state. The plain MainLoop tests hand control to RunMainLoop, so a callback of the
 * mock has to bring about the end, or the call would not return. The Events tests poll and run
 * frames themselves, which lets them read the input between frames. Both push to SDL's one queue
 * for the process, so an event waits there until the next poll.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "host/Input.h"
#include "host/Log.h"
#include "platform/MainLoop.h"
#include "platform/sdl/EventPump.h"
#include "support/TempFolder.h"

namespace Kelvane::Platform {
namespace {

using Host::KeyCode;
using testing::ElementsAre;
using testing::HasSubstr;

struct MockComponent : Host::Component {
  MOCK_METHOD(void, OnStart, (), (override));
  MOCK_METHOD(void, OnFrame, (), (override));
  MOCK_METHOD(void, OnPause, (bool), (override));
  MOCK_METHOD(void, OnFocus, (bool), (override));
  MOCK_METHOD(void, OnQuit, (), (override));
};

void Push(SDL_Event event) { SDL_PushEvent(&event); }

class MainLoop : public testing::Test {
 protected:
  // A test's sink may hold a reference to a local of the test body, which is gone by now. This
  // body runs before the members are destroyed, so the sink is dropped before the machine closes.
  ~MainLoop() override { Host::SetLogSink(nullptr); }

  // Declared before the machine, which is given its path, so the folder is made first and removed
  // last.
  Testing::TempFolder folder;
  Machine machine{{.Offscreen = true, .DataFolder = folder.GetPath(), .Sound = SoundDevice::None}};
  // NiceMock ignores calls to methods that have no expectation. A method that has one stays
  // strict, so an extra OnFrame still fails a test.
  testing::NiceMock<MockComponent> component;
};

TEST_F(MainLoop, SurvivesExceptionsAndQuitsInOrderWhenTheWindowCloses) {
  std::vector<std::string> log;
  Host::SetLogSink([&](Host::LogLevel, std::string_view line) { log.emplace_back(line); });
  // Every expectation below must be met in the order written. That also tells the two OnFrame
  // expectations apart: the second cannot match until OnPause(true) has been called.
  const testing::InSequence inOrder;
  EXPECT_CALL(component, OnStart).WillOnce(testing::Throw(std::runtime_error("no start")));
  EXPECT_CALL(component, OnFrame).WillOnce([] {
    // Queued before the throw, so the event outlives the failed frame and shows that the loop
    // still polls afterwards.
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    throw std::runtime_error("no frame");
  });
  EXPECT_CALL(component, OnPause(true));
  EXPECT_CALL(component, OnFrame).WillOnce([] { Push({.type = SDL_QUIT}); });
  EXPECT_CALL(component, OnQuit);

  RunMainLoop(machine, component);
  // ElementsAre wants exactly these two lines, so anything else logged during the run fails the
  // test too.
  EXPECT_THAT(log, ElementsAre(HasSubstr("no start"), HasSubstr("no frame")));
}

TEST_F(MainLoop, EndsWhenTheProgramAsks) {
  // WillOnce allows no second frame, so the loop has to look at the flag before it runs another.
  EXPECT_CALL(component, OnFrame).WillOnce([] { Host::Device::Get().QuitRequested = true; });
  EXPECT_CALL(component, OnQuit);
  RunMainLoop(machine, component);
}

class Events : public MainLoop {
 protected:
  void Frame() {
    // Polling comes first, so that pushed events are part of the frame that follows. Zero seconds
    // keep the clock out of these tests.
    pump.Poll();
    runtime.RunFrame(0);
  }

  // The pump is given the runtime, so the runtime is declared first and destroyed last.
  Host::Runtime runtime{component};
  EventPump pump{machine.GetWindow(), runtime};
  const Host::Input& input = Host::Input::Get();
};

TEST_F(Events, KeysGetTheHostsNumbers) {
  // The right-hand values are bare numbers, not names of KeyCode, so renumbering the enum fails
  // the test as well as a wrong mapping does.
  const std::pair<SDL_Keycode, int> keys[] = {
      {SDLK_a, 97},        {SDLK_DELETE, 127},  {SDLK_KP_0, 256}, {SDLK_KP_9, 265},
      {SDLK_KP_PLUS, 270}, {SDLK_LEFT, 276},    {SDLK_F12, 293},  {SDLK_LSHIFT, 304},
      {SDLK_LALT, 308},    {SDLK_PAGEDOWN, 281}};
  for (const auto& [symbol, number] : keys) {
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = symbol}}});
    Frame();
    EXPECT_TRUE(input.WasKeyPressed(static_cast<KeyCode>(number))) << number;
  }
}

TEST_F(Events, PointersAreMeasuredFromTheLowerLeftAndSmallScrollsAddUp) {
  const Host::Resolution size = machine.GetWindow().GetSize();
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                   .button = SDL_BUTTON_RIGHT,
                   .state = SDL_PRESSED,
                   .x = 10,
                   .y = 4}});
  // SDL gives finger positions as fractions of the window, from the top. A y of 0.25 is therefore
  // 0.75 of the height when measured from the bottom.
  Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1234, .x = 0.5f, .y = 0.25f}});
  Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 0.6f}});
  Frame();
  // SDL numbers the right button 3, the host numbers it 1.
  EXPECT_TRUE(input.WasMouseButtonPressed(1));
  EXPECT_EQ(input.GetMousePosition(), Vector2(10, size.Height - 4));
  EXPECT_EQ(input.GetTouches().at(0).Position, Vector2(size.Width * 0.5f, size.Height * 0.75f));
  // 0.6 of a notch is not yet a whole one. The second 0.6 below brings the sum to 1.2, which is
  // reported as 1.
  EXPECT_EQ(input.GetMouseScroll(), 0);

  Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 0.6f}});
  Frame();
  EXPECT_EQ(input.GetMouseScroll(), 1);
}

TEST_F(Events, APadCanBePluggedInUsedAndPulledOut) {
  // Without this hint SDL drops joystick input while the program's window has no keyboard focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Frame();
  // Pads plugged into the computer count too, so the test compares with this number and not with
  // zero.
  const int realPads = input.GetGamePadCount();
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  Frame();
  ASSERT_EQ(input.GetGamePadCount(), realPads + 1);

  Frame();
  // SDL finds a joystick by instance id only once it is open. The test never opens it, so this
  // relies on the pump having done so in the frames above.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  // 5000 of 32767 is about 0.15, small enough that the host should report a stick at rest.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 5000);
  // SDL's vertical axis is negative upwards and the host's is positive, so -32768 has to arrive as
  // 1.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  Frame();
  EXPECT_EQ(input.GetAxis("Axis Stick Horizontal"), 0);
  EXPECT_EQ(input.GetAxis("Axis Stick Vertical"), 1);
  EXPECT_EQ(input.GetAxis("Axis DPad Horizontal"), -1);
  EXPECT_TRUE(input.WasButtonPressed("Button A"));

  // The pad goes while its stick and button are still held, so the host itself must centre the
  // axis and release the button.
  SDL_JoystickDetachVirtual(index);
  Frame();
  EXPECT_EQ(input.GetGamePadCount(), realPads);
  EXPECT_EQ(input.GetAxis("Axis Stick Vertical"), 0);
  EXPECT_TRUE(input.WasButtonReleased("Button A"));
}

}  // namespace
}  // namespace Kelvane::Platform
