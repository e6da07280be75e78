#include <zedaraveri/as_ui/AssetFileActions.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetOperationChecker.h>
#include <zedaraveri/as_ui/AssetWriteAccess.h>
#include <zedaraveri/as_ui/Browser.h>

#include <QListView>

namespace as
{

AssetFileActions::AssetFileActions(AssetManager *assets, QWidget *parent)
	: assets_(assets), parent_(parent)
{
}

void AssetFileActions::warn(const QString &text) const
{
	Dialogs::warning(parent_, tr("Assets"), text, QMessageBox::Ok);
}

bool AssetFileActions::confirmDelete(const QString &text) const
{
	return Dialogs::question(parent_, tr("Delete Assets"), text, QMessageBox::Yes | QMessageBox::Cancel,
			   QMessageBox::Cancel) == QMessageBox::Yes;
}

QString AssetFileActions::relative(const QString &path) const
{
	return path.startsWith(assets_->rootPath()) ? path.mid(assets_->rootPath().size()) : path;
}

QStringList AssetFileActions::unwritable(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	QStringList files;
	for (const Orvanta::OGUID &guid : guids)
	{
		const Asset asset = assets_->asset(guid);
		if (!asset.isNull() && !AssetWriteAccess::isWritable(asset))
			files.append(relative(asset.path()));
	}
	return files;
}

bool AssetFileActions::rename(Browser *browser, const Orvanta::OGUID &guid) const
{
	const Asset asset = assets_->asset(guid);
	if (asset.isNull() || !browser)
		return false;
	const QString refusal = AssetWriteAccess::renameRefusal(asset, relative(asset.path()));
	if (!refusal.isEmpty())
	{
		warn(refusal);
		return false;
	}
	browser->edit(browser->sourceIndexOf(guid), browser->assetsView());
	return true;
}

bool AssetFileActions::remove(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	if (guids.empty())
		return false;
	const QStringList locked = unwritable(guids);
	if (!locked.isEmpty())
	{
		warn(tr("These files cannot be deleted: the editor cannot write them.\n%1").arg(locked.join(QLatin1Char('\n'))));
		return false;
	}
	QStringList warnings;
	for (const MessageInfo &message : assets_->checkRemove(guids, {}))
	{
		if (message.level == MessageInfo::LEVEL_FORBIDDEN)
		{
			warn(message.text);
			return false;
		}
		warnings.append(message.text);
	}
	warnings.append(AssetOperationCheckerDefault::deleteAssetsPermanentlyMessage().text);
	QStringList files;
	for (const Orvanta::OGUID &guid : guids)
		files.append(relative(assets_->filePath(guid)));
	if (!confirmDelete(tr("Delete these files?\n%1\n\n%2").arg(files.join(QLatin1Char('\n')), warnings.join(QLatin1Char('\n')))))
		return false;
	QStringList failed;
	for (const Orvanta::OGUID &guid : guids)
	{
		const QString file = relative(assets_->filePath(guid));
		if (!assets_->removeSync(guid))
			failed.append(file);
	}
	if (!failed.isEmpty())
		warn(tr("These files could not be deleted (the log says why):\n%1").arg(failed.join(QLatin1Char('\n'))));
	return failed.isEmpty();
}

} // namespace as
