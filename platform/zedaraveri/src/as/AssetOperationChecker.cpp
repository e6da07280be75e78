#include <zedaraveri/as/AssetOperationChecker.h>

#include <QCoreApplication>

namespace as
{

AssetOperationChecker::~AssetOperationChecker() = default;

Orvanta::Vector<MessageInfo> AssetOperationChecker::checkRemove(const AssetManager &, const Orvanta::Vector<Orvanta::OGUID> &,
	const Orvanta::Vector<QString> &) const
{
	return {};
}

Orvanta::Vector<MessageInfo> AssetOperationChecker::checkMove(const AssetManager &, const Orvanta::OGUID &, const QString &) const
{
	return {};
}

void AssetOperationChecker::beforeOperation()
{
}

MessageInfo AssetOperationCheckerDefault::deleteAssetsPermanentlyMessage()
{
	return {MessageInfo::LEVEL_WARNING,
		QCoreApplication::translate("as::AssetOperationChecker",
			"The selected assets will be deleted permanently, with their runtime files. You cannot undo this action.")};
}

} // namespace as
