/*
 * Tests service lookup, single components, the item pool and the logging of unowned tasks, partly
 * in small QML scenes. `Hub` is a minimal single component whose `living` count shows whether
 * initialisation and tear-down balance.
 */
#include "foundation/ServiceLocator.h"
#include "foundation/SimpleObjectPool.h"
#include "foundation/SingleBehaviour.h"
#include "foundation/TaskExtensions.h"
#include "support/UiTest.h"

namespace {

class Hub : public SingleBehaviour
{
    Q_OBJECT

public:
    explicit Hub(QObject* parent = nullptr) : SingleBehaviour(staticMetaObject, parent) {}
    static Hub* Instance() { return InstanceOf<Hub>(); }

    static inline int living = 0;

private:
    void InternalAwake() override { ++living; }
    void InternalOnDestroy() override { --living; }
};

struct ServicesTest : UiTest {
    ServicesTest() { qmlRegisterType<Hub>("Probes", 1, 0, "Hub"); }
};

TEST_F(ServicesTest, TheFirstLiveServiceWinsAndAStaleOneIsSearchedForAgain)
{
    auto first = std::make_unique<Behaviour>();
    QQuickItem carrier;
    auto* second = new Behaviour(&carrier);
    ServiceLocator::AddService<Behaviour>(first.get());
    // The carrier is no `Behaviour` itself, so its child `second` is offered, and ignored while
    // `first` lives.
    ServiceLocator::AddService<Behaviour>(&carrier);
    EXPECT_EQ(ServiceLocator::GetService<Behaviour>(), first.get());

    first.reset();
    // Hidden, `second` is not active, so the search that follows the loss of `first` finds
    // nothing.
    carrier.setVisible(false);
    EXPECT_TRUE(ServiceLocator::Exists<Behaviour>());
    EXPECT_THAT([] { ServiceLocator::GetService<Behaviour>(); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Can't find requested service, and create new one is set to False"));
    // The failed lookup has removed the stale entry that `Exists` still saw before it.
    EXPECT_FALSE(ServiceLocator::Exists<Behaviour>());

    QQuickItem scene;
    carrier.setParentItem(&scene);
    carrier.setVisible(true);
    EXPECT_EQ(ServiceLocator::GetService<Behaviour>(), second);
    // No `Hub` exists yet, so the locator makes one, and `Instance` must find that same object.
    EXPECT_EQ(ServiceLocator::GetService<Hub>(true), Hub::Instance());
}

TEST_F(ServicesTest, OfTwoSingleBehavioursTheFirstStaysEvenWhenHidden)
{
    // The first `Hub` sits in a hidden item: being alive is enough to keep its place. The second
    // must take its own item with it, which leaves the root one child.
    auto* root = LoadQml(R"(import Probes
        Item { Item { visible: false; Hub { objectName: "first" } } Item { Hub {} } })");
    EXPECT_EQ(Hub::Instance()->objectName(), "first");
    EXPECT_EQ(root->childItems().size(), 1);
    // The duplicate was never initialised, so it neither raised the count nor lowers it when
    // destroyed.
    EXPECT_EQ(Hub::living, 1);

    Close();
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_EQ(Hub::living, 0);
}

TEST_F(ServicesTest, APoolHoldsACopyOnceAndDestroysForeignOnes)
{
    auto* root = LoadQml(R"(Item {
        SimpleObjectPool { objectName: "ours"; Item { objectName: "row" } }
        SimpleObjectPool { objectName: "theirs"; Item {} }
    })");
    auto* pool = Get<SimpleObjectPool>("ours");
    const QPointer copy = pool->GetObject();
    copy->setParentItem(root);
    pool->ReturnObject(copy);
    // A second entry for the same copy would make the pool hand it out twice, which the
    // `EXPECT_NE` below would catch.
    pool->ReturnObject(copy);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(pool->GetObject(), copy);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_NE(pool->GetObject(), copy);

    // The copy carries the mark of "ours", so this pool destroys it. The `QPointer` then shows
    // that it is gone.
    Get<SimpleObjectPool>("theirs")->ReturnObject(copy);
    Pump();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(log.Has("row was returned to a pool it wasn't spawned from! Destroying."));
}

TEST_F(ServicesTest, AForgottenTaskLogsHowItEnded)
{
    const Promise<int> failing, cancelled, fine;
    for (const auto* promise : {&failing, &cancelled, &fine})
        TaskExtensions::FireAndForgetTask(promise->GetTask());
    failing.Finish(Error{"no luck"});
    cancelled.Finish(Error::Cancelled());
    fine.Finish(1);
    // The exact list also proves that neither the cancellation nor the success was logged as an
    // error.
    EXPECT_EQ(log.Errors(), QStringList{"Exception occured in FireAndForgetTask no luck"});
    EXPECT_EQ(log.Count("Fire and forget task was cancelled"), 1);
}

} // namespace

#include "ServicesTest.moc"
