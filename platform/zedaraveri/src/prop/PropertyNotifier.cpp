#include <zedaraveri/prop/PropertyNotifier.h>

#include <zedaraveri/as/AssetMetaTypes.h>

#include <Orvanta/Trace.h>

namespace prop
{

PropertyNotifier::PropertyNotifier(QObject *parent)
	: QObject(parent)
{
	// Receivers on other threads get the GUIDs queued.
	as::registerMetaTypes();
	Orvanta::Trace::record("created prop::PropertyNotifier");
}

PropertyNotifier::~PropertyNotifier()
{
	Orvanta::Trace::record("destroyed prop::PropertyNotifier");
}

} // namespace prop
