#include <zedaraveri/as/AssetOperationCheckerLandscape.h>

#include <zedaraveri/as/AssetManager.h>

#include <QCoreApplication>

namespace as
{

Orvanta::Vector<MessageInfo> AssetOperationCheckerLandscape::checkRemove(const AssetManager &manager,
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<QString> &) const
{
	Orvanta::Vector<MessageInfo> messages;
	for (const Orvanta::OGUID &guid : guids)
	{
		if (manager.assetType(guid) != ASSET_TYPE_LANDSCAPE_LAYER_MAP)
			continue;
		messages.append({MessageInfo::LEVEL_WARNING,
			QCoreApplication::translate("as::AssetOperationChecker",
				"The landscape layer map %1 holds terrain data: worlds that use it lose that terrain.")
				.arg(manager.baseName(guid))});
	}
	return messages;
}

} // namespace as
