#pragma once

#include <zedaraveri/as/AssetOperationChecker.h>

namespace as
{

// Warns that a removed landscape layer map takes its terrain data with it.
class AssetOperationCheckerLandscape : public AssetOperationChecker
{
public:
	Orvanta::Vector<MessageInfo> checkRemove(const AssetManager &manager, const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::Vector<QString> &folders) const override;
};

} // namespace as
