#include <zedaraveri/as_ui/AssetCreatorRegistry.h>

#include <vector>

namespace OrvantaEditor
{

namespace
{

struct Registered
{
	quint64 id;
	AssetCreatorRegistry::Extender extender;
};

std::vector<Registered> &extenders()
{
	static std::vector<Registered> list;
	return list;
}

quint64 nextId = 0;

} // namespace

AssetCreatorRegistry::Handle AssetCreatorRegistry::addAssetCreateMenuExtender(Extender extender)
{
	if (!extender)
		return Handle();
	const quint64 id = ++nextId;
	extenders().push_back(Registered{id, std::move(extender)});
	return Handle(id);
}

bool AssetCreatorRegistry::removeAssetCreateMenuExtender(Handle handle)
{
	if (handle.isNull())
		return false;
	auto &list = extenders();
	for (auto it = list.begin(); it != list.end(); ++it)
	{
		if (it->id == handle.id_)
		{
			list.erase(it);
			return true;
		}
	}
	return false;
}

int AssetCreatorRegistry::extenderCount()
{
	return static_cast<int>(extenders().size());
}

void AssetCreatorRegistry::fillMenu(MenuBase *menu, AssetCreateMenuContext *context)
{
	if (!menu)
		return;
	// A copy: an extender may change the registry while the menu is filled.
	const std::vector<Registered> snapshot = extenders();
	for (const Registered &entry : snapshot)
		entry.extender(menu, context);
}

} // namespace OrvantaEditor
