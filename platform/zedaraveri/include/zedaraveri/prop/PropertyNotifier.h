#pragma once

#include <Orvanta/OGUID.h>

#include <QObject>

namespace prop
{

// One place where the editor's property tools hear about property changes, whoever made them:
// the editor connects the engine's property events to these signals one to one, and the property
// views connect to the notifier instead of to the engine.
class PropertyNotifier : public QObject
{
	Q_OBJECT

public:
	explicit PropertyNotifier(QObject *parent = nullptr);
	~PropertyNotifier() override;

Q_SIGNALS:
	void propertyAdded(const Orvanta::OGUID &property);
	void propertyRemoved(const Orvanta::OGUID &property);
	void propertyMoved(const Orvanta::OGUID &property);
	void propertyChanged(const Orvanta::OGUID &property);
	// The property file was read again from disk.
	void propertyReloaded(const Orvanta::OGUID &property);
	void propertyReplaced(const Orvanta::OGUID &old_property, const Orvanta::OGUID &new_property);
	void propertyReparented(
		const Orvanta::OGUID &property, const Orvanta::OGUID &old_parent, const Orvanta::OGUID &new_parent);
};

} // namespace prop
