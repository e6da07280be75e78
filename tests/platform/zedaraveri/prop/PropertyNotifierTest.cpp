#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/prop/PropertyNotifier.h>

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

Orvanta::OGUID guid(uint32_t n)
{
	return Orvanta::OGUID(n, 2, 3, 4, 5);
}

// The editor's wiring: each engine property event to the notifier's signal of the same event.
void connectOneToOne(EditorLogic *logic, prop::PropertyNotifier *notifier)
{
	QObject::connect(logic, &EditorLogic::onPropertyAdded, notifier, &prop::PropertyNotifier::propertyAdded);
	QObject::connect(logic, &EditorLogic::onPropertyRemoved, notifier, &prop::PropertyNotifier::propertyRemoved);
	QObject::connect(logic, &EditorLogic::onPropertyMoved, notifier, &prop::PropertyNotifier::propertyMoved);
	QObject::connect(logic, &EditorLogic::onPropertyChanged, notifier, &prop::PropertyNotifier::propertyChanged);
	QObject::connect(logic, &EditorLogic::onPropertyReplaced, notifier, &prop::PropertyNotifier::propertyReplaced);
	QObject::connect(
		logic, &EditorLogic::onPropertyReparented, notifier, &prop::PropertyNotifier::propertyReparented);
}

struct Case
{
	const char *name;
	std::function<void(EditorLogic &)> emitEvent;
	const char *signal; // the notifier's, as SIGNAL() spells it
	QList<Orvanta::OGUID> arguments;
};

const Case cases[] = {
	{"added", [](EditorLogic &l) { Q_EMIT l.onPropertyAdded(guid(1)); }, SIGNAL(propertyAdded(Orvanta::OGUID)),
		{guid(1)}},
	{"removed", [](EditorLogic &l) { Q_EMIT l.onPropertyRemoved(guid(2)); }, SIGNAL(propertyRemoved(Orvanta::OGUID)),
		{guid(2)}},
	{"moved", [](EditorLogic &l) { Q_EMIT l.onPropertyMoved(guid(3)); }, SIGNAL(propertyMoved(Orvanta::OGUID)),
		{guid(3)}},
	{"changed", [](EditorLogic &l) { Q_EMIT l.onPropertyChanged(guid(4)); }, SIGNAL(propertyChanged(Orvanta::OGUID)),
		{guid(4)}},
	{"replaced", [](EditorLogic &l) { Q_EMIT l.onPropertyReplaced(guid(5), guid(6)); },
		SIGNAL(propertyReplaced(Orvanta::OGUID, Orvanta::OGUID)), {guid(5), guid(6)}},
	{"reparented", [](EditorLogic &l) { Q_EMIT l.onPropertyReparented(guid(7), guid(8), guid(9)); },
		SIGNAL(propertyReparented(Orvanta::OGUID, Orvanta::OGUID, Orvanta::OGUID)), {guid(7), guid(8), guid(9)}},
};

TEST(PropertyNotifier, EachEngineEventReachesTheSignalOfTheSameEventOnly)
{
	EditorLogic logic(nullptr);
	prop::PropertyNotifier notifier;
	connectOneToOne(&logic, &notifier);
	for (const Case &c : cases)
	{
		std::vector<std::unique_ptr<QSignalSpy>> spies;
		for (const Case &other : cases)
			spies.push_back(std::make_unique<QSignalSpy>(&notifier, other.signal));
		c.emitEvent(logic);
		for (size_t i = 0; i < std::size(cases); ++i)
		{
			const bool same = std::string(cases[i].signal) == c.signal;
			ASSERT_EQ(spies[i]->count(), same ? 1 : 0) << c.name << " -> " << cases[i].name;
			if (!same)
				continue;
			const QList<QVariant> received = spies[i]->first();
			ASSERT_EQ(received.size(), c.arguments.size()) << c.name;
			for (int a = 0; a < received.size(); ++a)
				EXPECT_EQ(received.at(a).value<Orvanta::OGUID>(), c.arguments.at(a)) << c.name << " argument " << a;
		}
	}
}

TEST(PropertyNotifier, ReceiversOnAnotherThreadGetTheGuids)
{
	prop::PropertyNotifier notifier;
	QThread thread;
	QObject receiver;
	receiver.moveToThread(&thread);
	thread.start();

	QList<Orvanta::OGUID> received;
	QObject::connect(&notifier, &prop::PropertyNotifier::propertyReparented, &receiver,
		[&received, &thread](const Orvanta::OGUID &a, const Orvanta::OGUID &b, const Orvanta::OGUID &c) {
			received = {a, b, c};
			thread.quit();
		});
	Q_EMIT notifier.propertyReparented(guid(1), guid(2), guid(3));
	const bool delivered = thread.wait(10000);
	if (!delivered)
	{
		thread.quit();
		thread.wait();
	}
	EXPECT_TRUE(delivered);
	EXPECT_EQ(received, (QList<Orvanta::OGUID>{guid(1), guid(2), guid(3)}));
}

} // namespace
