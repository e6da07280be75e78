#include <zedaraveri/selection/SelectorGUIDs.h>

namespace OrvantaEditor
{

SelectorGUIDs::SelectorGUIDs(int type)
	: type_(type)
{
}

SelectorGUIDs *SelectorGUIDs::create(int type, const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	auto *selector = new SelectorGUIDs(type);
	for (const Orvanta::OGUID &guid : guids)
		selector->extend(guid);
	return selector;
}

SelectorGUIDs *SelectorGUIDs::createRuntimesSelector(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	return create(TYPE_RUNTIMES, guids);
}

SelectorGUIDs *SelectorGUIDs::createMaterialsSelector(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	return create(TYPE_MATERIALS, guids);
}

SelectorGUIDs *SelectorGUIDs::createPropertiesSelector(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	return create(TYPE_PROPERTIES, guids);
}

bool SelectorGUIDs::equals(const Selector &other) const
{
	return other.type() == type_ && static_cast<const SelectorGUIDs &>(other).guids_ == guids_;
}

void SelectorGUIDs::extend(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty() || guids_.contains(guid))
		return;
	guids_.append(guid);
	modified();
}

bool SelectorGUIDs::exclude(const Orvanta::OGUID &guid)
{
	const int index = guids_.findIndex(guid);
	if (index < 0)
		return false;
	guids_.remove(index);
	modified();
	return true;
}

} // namespace OrvantaEditor
