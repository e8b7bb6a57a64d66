/*
 * Checks the order in which the world creates, starts, disables and destroys things, and how
 * routines, events, animators and bodies behave when objects change under them. Diarist components
 * write their notices into one shared diary, so most tests act, step the game and compare the
 * whole diary. The order of entries is the point: it shows what happens at once and what waits for
 * a later moment in the frame.
 */
#include "runtime/animation/Animator.h"
#include "runtime/input/Collider.h"
#include "runtime/physics/Body.h"
#include "runtime/scene/Resources.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public GameTest {
protected:
    /// Writes down its notices under its object's name.
    struct Diarist : Component {
        std::vector<std::string>& diary;

        explicit Diarist(std::vector<std::string>& book) : diary(book) {}

        void Note(std::string_view what) { diary.push_back(fmt::format("{} {}", Object().name, what)); }
        void OnCreate() override { Note("created"); }
        void OnStart() override { Note("started"); }
        void OnDisable() override { Note("disabled"); }
        void OnDestroy() override { Note("destroyed"); }
        void OnTriggerEnter(SceneObject& other) override { Note("entered " + other.name); }
        void OnTriggerExit(SceneObject& other) override { Note("left " + other.name); }
        void OnCollisionEnter(SceneObject& other) override { Note("hit " + other.name); }

        // Writes one entry before the first wait, one after 0.1 seconds and one a frame later. The
        // action between them lets a test disturb the object while its routine is running.
        Routine Count(Action between) {
            Note("one");
            co_await Seconds{0.1F};
            if (between) between();
            Note("two");
            co_await NextFrame{};
            Note("three");
        }
    };

    Diarist& NewDiarist(std::string name) {
        auto& diarist = World::Instance().Scene().Child(std::move(name)).Add<Diarist>(diary);
        // A frame lets the creating and starting happen, and clearing drops their entries, so a
        // test begins with an empty diary. That also wipes what earlier diarists wrote.
        game.Step();
        diary.clear();
        return diarist;
    }

    void SetUp() override {
        game.LaunchBare([](SceneObject&) {});
    }

    std::vector<std::string> diary;
};

TEST_F(SceneTest, ALoadReplacesAllButKeptObjectsAndCreatesEverythingBeforeAnythingStarts) {
    const Ref<Diarist> old = NewDiarist("old");
    const Ref<Diarist> kept = NewDiarist("kept");
    kept->Object().KeepAcrossScenes();
    Resources::Instance().AddScene("Next", [this](SceneObject& scene) {
        scene.Child("a").Add<Diarist>(diary);
        scene.Child("hidden").Hidden().Add<Diarist>(diary);
        scene.Child("b").Add<Diarist>(diary);
    });
    // The subscription belongs to the kept object because it must outlive the old scene; a
    // subscription ends with its owner.
    World::Instance().SceneLoaded.Subscribe(*kept, [this](const std::string& name) { diary.push_back(name); });

    World::Instance().LoadScene("Next");
    // LoadScene only asks for the change. The old scene lives until the next step.
    EXPECT_TRUE(old);
    game.Step();

    // The load notice falls between the last creation and the first start. The kept object writes
    // nothing, and the hidden one is not even created until it is active.
    EXPECT_THAT(diary, ElementsAre("old disabled", "old destroyed", "a created", "b created", "Next", "a started",
                                   "b started"));
    EXPECT_TRUE(kept);
    // A Ref to a destroyed component throws when used instead of reaching freed memory.
    EXPECT_THROW(old->Note("too late"), std::logic_error);
    EXPECT_FALSE(World::Instance().FindNamed("hidden"));
    EXPECT_TRUE(World::Instance().FindNamed("hidden", Search::All));
}

TEST_F(SceneTest, ARoutineRunsAtOnceWaitsExactlyAndDoesNotSurviveDeactivation) {
    Diarist& diarist = NewDiarist("d");
    const RoutineHandle routine = diarist.Start(diarist.Count({}));
    // At 60 frames a second 0.1 seconds are six frames: after five nothing has happened, and the
    // sixth writes "two".
    game.Step(5);
    EXPECT_THAT(diary, ElementsAre("d one"));
    game.Step();
    EXPECT_THAT(diary, ElementsAre("d one", "d two"));

    diarist.Object().SetActive(false);
    // Activating the object again neither resumes the routine nor starts the component a second
    // time.
    diarist.Object().SetActive(true);
    game.Wait(1s);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(diary, ElementsAre("d one", "d two", "d disabled"));
}

TEST_F(SceneTest, AnObjectCanBeDestroyedInTheMiddleOfItsOwnRoutine) {
    Diarist& diarist = NewDiarist("d");
    diarist.Start(diarist.Count([&diarist] { diarist.Object().Destroy(); }));
    game.Wait(1s);
    // Destroy disables at once but destroys later, so the routine can still write "two" through
    // its object. It ends at its next wait, and "three" never comes.
    EXPECT_THAT(diary, ElementsAre("d one", "d disabled", "d two", "d destroyed"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsRoutine) {
    Diarist& diarist = NewDiarist("d");
    diarist.Start(diarist.Count([] { throw std::runtime_error("sandstorm"); }));
    diarist.Start(diarist.Count({}));
    game.Wait(1s);
    // Both routines write "one", but the first throws before its "two", so the remaining entries
    // belong to the second.
    EXPECT_THAT(diary, ElementsAre("d one", "d one", "d two", "d three"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("sandstorm")));
}

TEST_F(SceneTest, HandlersMayChangeEverythingDuringADelivery) {
    Diarist& first = NewDiarist("first");
    Diarist& second = NewDiarist("second");
    Diarist& third = NewDiarist("third");
    // Held by pointer so that a handler can destroy the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    event->Subscribe(first, [&] {
        event->Unsubscribe(second);
        event->Subscribe(second, [&] { second.Note("came late"); });
        // The handler goes on to use its capture after this, so the delivery must keep the running
        // handler and those still to come alive without the event.
        event.reset();
        first.Object().Destroy();
        throw std::runtime_error("sandstorm");
    });
    event->Subscribe(second, [&] { second.Note("had left"); });
    event->Subscribe(third, [&](int number) { third.Note(std::to_string(number)); });

    event->Raise(7);
    game.Step();
    // The second diarist is silent: its old subscription was withdrawn before its turn, and the
    // new one came too late for this delivery. The third still gets its 7 despite the exception.
    EXPECT_THAT(diary, ElementsAre("first disabled", "third 7", "first destroyed"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("sandstorm")));
}

TEST_F(SceneTest, ASubscriptionEndsWithItsOwner) {
    Diarist& diarist = NewDiarist("d");
    Event<> event;
    // If this subscription outlived the component, the raise below would write "d created".
    event.Subscribe(diarist, &Diarist::OnCreate);
    diarist.Remove();
    game.Step();
    event.Raise();
    EXPECT_THAT(diary, ElementsAre("d disabled", "d destroyed"));
}

TEST_F(SceneTest, ANewParentLeavesAnObjectWhereItIs) {
    SceneObject& scene = World::Instance().Scene();
    SceneObject& child = scene.Child("turned").At({1, 1}).Rotated(90).Scaled(2).Child("child").At({1, 0});
    child.SetParent(&scene.Child("small").At({-3, 0}).Scaled(0.5F));
    // The child's {1, 0} is doubled to {2, 0}, turned by 90 degrees to {0, 2} and moved by {1, 1}
    // to {1, 3}. Its scale of 2 in the world needs 2 / 0.5 = 4 under the new parent.
    EXPECT_NEAR((child.Position() - Vec2{1, 3}).Length(), 0, 1e-5);
    EXPECT_EQ(child.localScale, (Vec2{4, 4}));
}

TEST_F(SceneTest, AnAnimatorFinishesAClipBeforeItTurnsBack) {
    SceneObject& lid = World::Instance().Scene().Child("lid");
    const auto swing = [&](float from, float to, const char* note) {
        return AnimationClip(1).Rotate(lid, {{0, from}, {1, to}}).AtEnd([this, note] { diary.emplace_back(note); });
    };
    auto& animator = lid.Add<Animator>();
    animator.State("Shut").State("Opening", swing(0, 90, "open")).State("Closing", swing(90, 0, "shut"));
    animator.When("Shut", "Open", true, "Opening")
        .ThenWhen("Opening", "Open", false, "Closing")
        .Then("Closing", "Shut");
    game.Step();

    animator.SetBool("Open", true);
    // One frame takes the transition and thirty play half of the one-second clip, which gives 45
    // degrees.
    game.Step(31);
    EXPECT_NEAR(lid.localRotation, 45, 0.01);
    // The condition for closing now holds in the middle of the clip, but the lid must first reach
    // "open".
    animator.SetBool("Open", false);
    game.Wait(3s);
    EXPECT_THAT(diary, ElementsAre("open", "shut"));
    EXPECT_EQ(animator.CurrentState(), "Shut");
}

TEST_F(SceneTest, BodiesFallThroughTriggersAndStackOnSolids) {
    const auto box = [](const char* name, float y, Contact contact) -> SceneObject& {
        SceneObject& object = World::Instance().Scene().Child(name).At({0, y}).Tappable({1, 1});
        object.Get<Collider>().contact = contact;
        return object;
    };
    box("floor", 0, Contact::Solid);
    box("cloud", 5, Contact::Trigger);
    box("lower", 2, Contact::Solid).Add<Body>();
    SceneObject& upper = box("upper", 8, Contact::Solid);
    upper.Add<Body>();
    upper.Add<Diarist>(diary);

    game.Wait(5s);
    // The diary is not cleared here, so it begins with the creation. Resting on the lower box for
    // seconds adds no second hit.
    EXPECT_THAT(diary, ElementsAre("upper created", "upper started", "upper entered cloud", "upper left cloud",
                                   "upper hit lower"));
    // The boxes are one unit high, so the centres come to rest at 0, 1 and 2.
    EXPECT_NEAR(upper.Position().y, 2, 1e-4);
}

}  // namespace
}  // namespace quillaby
