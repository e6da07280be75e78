#include <zedaraveri/as/AssetOperationCheckerProperty.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>

#include <QCoreApplication>

namespace as
{

const QString AssetOperationCheckerProperty::CSHARP_COMPONENTS_FILE = QStringLiteral("csharp_components.prop");

namespace
{

MessageInfo forbidden(const QString &path)
{
	return {MessageInfo::LEVEL_FORBIDDEN,
		QCoreApplication::translate("as::AssetOperationChecker",
			"%1 keeps the parameters of the project's C# components: it cannot be removed or moved.")
			.arg(path)};
}

} // namespace

Orvanta::Vector<MessageInfo> AssetOperationCheckerProperty::checkRemove(const AssetManager &manager,
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<QString> &folders) const
{
	const QString file = manager.rootPath() + CSHARP_COMPONENTS_FILE;
	Orvanta::Vector<MessageInfo> messages;
	for (const Orvanta::OGUID &guid : guids)
		if (manager.filePath(guid) == file)
			messages.append(forbidden(file));
	for (const QString &folder : folders)
		if (!manager.asset(file).isNull() && isInsideFolder(folder, file))
			messages.append(forbidden(file));
	return messages;
}

Orvanta::Vector<MessageInfo> AssetOperationCheckerProperty::checkMove(const AssetManager &manager, const Orvanta::OGUID &guid,
	const QString &) const
{
	const QString file = manager.rootPath() + CSHARP_COMPONENTS_FILE;
	if (manager.filePath(guid) != file)
		return {};
	return {forbidden(file)};
}

} // namespace as
