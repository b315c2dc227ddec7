/*
 * Checks calls made by method name: Invoke schedules one on a component after a delay, and
 * SendMessage delivers one at once to the components of an object. The fixture puts a Receiver on
 * an object named vehicle, and Receiver writes each call it gets to its own log. Tests move game
 * time with Seconds and then compare that log, or read the fixture's log for reported errors.
 */
#include <string>
#include <vector>

#include "platform/engine/Reflection.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class Receiver : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Receiver>& t) {
        // The strings given here are the names that Invoke and SendMessage look up. A name left
        // out, such as Nope, is unknown even if a method exists.
        t.Method("Ping", &Receiver::Ping).Method("SetCanControl", &Receiver::SetCanControl).Method("Name", &Receiver::Name);
    }
    void Ping() { log.push_back("ping"); }
    void SetCanControl(bool on) { log.push_back(on ? "control:on" : "control:off"); }
    void Name(const std::string& name) { log.push_back("name:" + name); }
    std::vector<std::string> log;
};

struct Bystander : wt::Component {};

class ByName : public HeadlessWorld {
protected:
    // Declared before receiver because members are initialized in declaration order and receiver
    // is added to this object.
    wt::GameObject& object = world.CreateObject("vehicle");
    Receiver& receiver = object.AddComponent<Receiver>();
};

TEST_F(ByName, DelayedCallRunsAfterItsDelayInGameTime) {
    receiver.Invoke("Ping", 0.5f);
    EXPECT_TRUE(receiver.IsInvoking("Ping"));
    // The checks bracket the 0.5 s delay: nothing at 0.45 s, one call by 0.55 s.
    Seconds(0.45f);
    EXPECT_TRUE(receiver.log.empty());
    Seconds(0.1f);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"ping"}));
    EXPECT_FALSE(receiver.IsInvoking("Ping"));
}

TEST_F(ByName, DelayedCallWaitsWhileTimeScaleIsZeroAndCanBeCancelled) {
    receiver.Invoke("Ping", 0.1f);
    wt::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_TRUE(receiver.log.empty());
    receiver.CancelInvoke("Ping");
    wt::Time::SetTimeScale(1.0f);
    Seconds(1.0f);
    EXPECT_TRUE(receiver.log.empty());
}

TEST_F(ByName, DelayedCallToUnknownMethodOrDestroyedTargetDoesNothing) {
    receiver.Invoke("Nope", 0.0f);
    // The error is already logged when Invoke returns, before any time passes.
    EXPECT_TRUE(log.Contains(wt::LogLevel::Error, "Trying to Invoke method: Receiver.Nope couldn't be called."));
    EXPECT_FALSE(receiver.IsInvoking("Nope"));
    receiver.Invoke("Ping", 0.1f);
    world.Destroy(object);
    Seconds(0.5f);
    SUCCEED() << "no call reached the destroyed receiver";
}

TEST_F(ByName, DestroyingATargetDropsOnlyItsOwnDelayedCalls) {
    wt::GameObject& other = world.CreateObject("other");
    Receiver& survivor = other.AddComponent<Receiver>();
    receiver.Invoke("Ping", 0.1f);
    survivor.Invoke("Ping", 0.1f);
    world.Destroy(object);
    Seconds(0.05f);
    EXPECT_TRUE(survivor.IsInvoking("Ping"));
    Seconds(0.1f);
    EXPECT_EQ(survivor.log, (std::vector<std::string>{"ping"}));
}

TEST_F(ByName, MessagesReachEveryReceiverAndNeedNone) {
    object.AddComponent<Bystander>();
    object.SendMessage("SetCanControl", true);
    object.SendMessage("Name", std::string("van"));
    object.SendMessage("NobodyListens");
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"control:on", "name:van"}));
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(ByName, MessageWithWrongArgumentIsReportedNotCalled) {
    // The int 3 is not converted to bool; the mismatch is logged with the object's name and both
    // types.
    object.SendMessage("SetCanControl", 3);
    EXPECT_TRUE(receiver.log.empty());
    EXPECT_TRUE(log.ContainsText("SendMessage SetCanControl on 'vehicle': Receiver takes bool, not int"));
}

}  // namespace
}  // namespace washtown::testing
