#pragma once

#include <zedaraveri/as/AssetOperationChecker.h>

namespace as
{

// Guards the project's C# component property file ("csharp_components.prop" in the data folder):
// the C# components keep their parameters there, so it can be neither removed nor moved.
class AssetOperationCheckerProperty : public AssetOperationChecker
{
public:
	Orvanta::Vector<MessageInfo> checkRemove(const AssetManager &manager, const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::Vector<QString> &folders) const override;
	Orvanta::Vector<MessageInfo> checkMove(const AssetManager &manager, const Orvanta::OGUID &guid,
		const QString &newPath) const override;

	static const QString CSHARP_COMPONENTS_FILE; // "csharp_components.prop"
};

} // namespace as
