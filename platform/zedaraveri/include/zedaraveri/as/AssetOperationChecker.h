#pragma once

#include <zedaraveri/as/MessageInfo.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>

namespace as
{

class AssetManager;

// A party that may warn about or forbid removing or moving assets. The asset manager asks every
// registered checker; a LEVEL_FORBIDDEN message from any of them stops the operation. The defaults
// say nothing and allow everything.
class AssetOperationChecker
{
public:
	virtual ~AssetOperationChecker();

	virtual Orvanta::Vector<MessageInfo> checkRemove(const AssetManager &manager, const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::Vector<QString> &folders) const;
	virtual Orvanta::Vector<MessageInfo> checkMove(const AssetManager &manager, const Orvanta::OGUID &guid,
		const QString &newPath) const;
	// Called on the GUI thread right before an allowed operation changes files.
	virtual void beforeOperation();
};

// The messages every removal shows.
class AssetOperationCheckerDefault : public AssetOperationChecker
{
public:
	static MessageInfo deleteAssetsPermanentlyMessage();
};

} // namespace as
