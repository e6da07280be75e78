#include <zedaraveri/Dialogs.h>

#include <zedaraveri/ConfirmDialog.h>
#include <zedaraveri/PathChooserDialog.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/nodes/AssetChooser.h>

#include <Orvanta/Log.h>

#include <os/FileManager.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QIcon>
#include <QPushButton>
#include <QStorageInfo>
#include <QUrl>

namespace Dialogs
{

namespace
{

QWidget *dialogParent()
{
	return QApplication::activeWindow();
}

// The box with its texts and buttons; the buttons made from texts, in their order.
QVector<QPushButton *> fillMessageBox(QMessageBox &box, const Message &message)
{
	box.setTextFormat(message.textFormat);
	if (!message.informativeText.isEmpty())
		box.setInformativeText(message.informativeText);
	if (!message.detailedText.isEmpty())
		box.setDetailedText(message.detailedText);
	if (!message.windowIcon.isEmpty())
		box.setWindowIcon(icons::pngIcon(message.windowIcon));
	QVector<QPushButton *> buttons;
	if (message.selectable)
		box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
	if (message.buttonTexts.isEmpty())
	{
		box.setStandardButtons(message.buttons);
		if (message.defaultButton != QMessageBox::NoButton)
			box.setDefaultButton(message.defaultButton);
		return buttons;
	}
	for (const QString &text : message.buttonTexts)
		buttons.append(box.addButton(text, QMessageBox::AcceptRole));
	if (message.defaultIndex >= 0 && message.defaultIndex < buttons.size())
		box.setDefaultButton(buttons[message.defaultIndex]);
	if (message.escapeIndex >= 0 && message.escapeIndex < buttons.size())
		box.setEscapeButton(buttons[message.escapeIndex]);
	return buttons;
}

int showMessage(const Message &message)
{
	if (!message.modal)
	{
		auto *box = new QMessageBox(message.icon, message.title, message.text, QMessageBox::NoButton, message.parent);
		box->setAttribute(Qt::WA_DeleteOnClose);
		box->setModal(false);
		fillMessageBox(*box, message);
		box->show();
		return message.buttonTexts.isEmpty() ? int(QMessageBox::NoButton) : message.escapeIndex;
	}
	QMessageBox box(message.icon, message.title, message.text, QMessageBox::NoButton, message.parent);
	const QVector<QPushButton *> buttons = fillMessageBox(box, message);
	if (message.buttonTexts.isEmpty())
		return box.exec();
	box.exec();
	const int index = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
	return index >= 0 ? index : message.escapeIndex;
}

QStringList choosePaths(PathChooserDialog::Mode mode, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected)
{
	const QString root = fs::getDataPath();
	if (root.isEmpty())
	{
		Orvanta::Log::warning("No project folder to choose from\n");
		return {};
	}
	PathChooserDialog dialog(mode, root, std::move(filter), title, dialogParent());
	if (!selected.isEmpty())
		dialog.select(fs::realPath(selected));
	return dialog.exec() == QDialog::Accepted ? dialog.selectedPaths() : QStringList();
}

void chooseAsset(const AssetCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected, bool runtimes)
{
	const as::AssetManager *assets = depr::g.assetManager;
	if (!assets)
		return;
	nodes::AssetChooser dialog(*assets, std::move(filter), runtimes, dialogParent());
	if (!title.isEmpty())
		dialog.setWindowTitle(title);
	dialog.select(selected);
	if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
		return;
	callback(dialog.chosen(), dialog.chosenRuntime());
}

// What the desktop would not open, said on screen: the user takes the path or link from the box.
void reportNotOpened(const QString &title, const QString &what, const QString &where)
{
	Message message;
	message.parent = dialogParent();
	message.icon = QMessageBox::Information;
	message.title = title;
	message.text = what + QStringLiteral("\n\n") + where;
	message.textFormat = Qt::PlainText;
	message.selectable = true;
	functions().message(message);
}

void openOrReport(const std::function<bool(const QUrl &)> &open, const QUrl &url, const QString &title,
	const QString &what, const QString &where)
{
	if (open(url))
		return;
	Orvanta::Log::warning("Cannot open \"%s\"\n", where.toUtf8().constData());
	reportNotOpened(title, what, where);
}

} // namespace

Desktop systemDesktop()
{
	Desktop desktop;
	desktop.showInFileManager = [](const QString &path) { return os::showInFileManager(path); };
	desktop.open = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
	return desktop;
}

Functions defaultFunctions()
{
	return defaultFunctions(systemDesktop());
}

Functions defaultFunctions(const Desktop &desktop)
{
	Functions f;
	f.message = showMessage;
	f.confirm = ConfirmDialog::ask;
	f.browseDirectory = [](const PathCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
							const Orvanta::OGUID &selected, DialogMode) {
		const QStringList paths = choosePaths(PathChooserDialog::MODE_DIRECTORY, std::move(filter), title, selected);
		if (!paths.isEmpty())
			callback(paths.front());
	};
	f.browsePaths = [](const PathsCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
						const Orvanta::OGUID &selected, DialogMode) {
		const QStringList paths = choosePaths(PathChooserDialog::MODE_PATHS, std::move(filter), title, selected);
		if (!paths.isEmpty())
			callback(paths);
	};
	f.browseAsset = chooseAsset;
	f.browseAssetTrack = [](const TrackCallback &callback, const Orvanta::OGUID &selected, DialogMode) {
		chooseAsset([&callback](const Orvanta::OGUID &asset, const Orvanta::OGUID &) { callback(asset); },
			as::AssetFilter::create({as::ASSET_TYPE_TRACK}), QApplication::translate("Dialogs", "Select Track"),
			selected, false);
	};
	// A new track goes under the data folder, so that it becomes an asset the grabber can pick.
	f.saveAssetTrack = [](const PathCallback &pathCallback, const GuidCallback &guidCallback, const Orvanta::OGUID &,
						   DialogMode) {
		QString path = QFileDialog::getSaveFileName(dialogParent(), QApplication::translate("Dialogs", "Save Track"),
			fs::getDataPath(), QApplication::translate("Dialogs", "Tracks (*.track)"));
		if (path.isEmpty())
			return;
		if (!path.endsWith(QLatin1String(".track"), Qt::CaseInsensitive))
			path += QLatin1String(".track");
		if (fs::relDataPath(path) == path)
		{
			Orvanta::Log::warning("A track must be saved in the data folder, not \"%s\"\n", path.toUtf8().constData());
			return;
		}
		pathCallback(path);
		as::AssetManager *assets = depr::g.assetManager;
		if (!assets || !QFileInfo::exists(path))
			return;
		const Orvanta::OGUID guid = assets->importSync(path, as::Collection());
		if (!guid.isEmpty())
			guidCallback(guid);
	};
	f.browseAssetMaterial = [](const GuidCallback &callback, const Orvanta::OGUID &selected, DialogMode) {
		chooseAsset([&callback](const Orvanta::OGUID &asset, const Orvanta::OGUID &) { callback(asset); },
			as::AssetFilter::create({as::ASSET_TYPE_MATERIAL}), QApplication::translate("Dialogs", "Select Material"),
			selected, false);
	};
	f.openFile = [](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
		return QFileDialog::getOpenFileName(parent, caption, dir, filter);
	};
	f.openFiles = [](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
		return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
	};
	f.saveFile = [](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
		return QFileDialog::getSaveFileName(parent, caption, dir, filter);
	};
	f.existingDirectory = [](QWidget *parent, const QString &caption, const QString &dir) {
		return QFileDialog::getExistingDirectory(parent, caption, dir);
	};
	f.storage = [](const QString &path) {
		const QStorageInfo info(path);
		Storage storage;
		storage.ready = info.isReady();
		storage.valid = info.isValid() && storage.ready;
		storage.readOnly = info.isReadOnly();
		storage.rootPath = info.rootPath();
		if (storage.valid)
		{
			storage.bytesAvailable = info.bytesAvailable();
			storage.bytesTotal = info.bytesTotal();
		}
		return storage;
	};
	f.showInFileManager = [show = desktop.showInFileManager](const QString &path) {
		if (show(path))
			return;
		Orvanta::Log::warning("Cannot show \"%s\" in the file manager\n", path.toUtf8().constData());
		reportNotOpened(QApplication::translate("Dialogs", "Show in File Manager"),
			QApplication::translate("Dialogs", "The desktop could not open a file manager. The location is:"),
			QDir::toNativeSeparators(path));
	};
	// Handed to the desktop by its file URL: the file opens in its viewer and is never run.
	f.openInViewer = [open = desktop.open](const QString &path) {
		openOrReport(open, QUrl::fromLocalFile(path), QApplication::translate("Dialogs", "Open File"),
			QApplication::translate("Dialogs", "The desktop has no application to open this file. The file is:"),
			QDir::toNativeSeparators(path));
	};
	f.openUrl = [open = desktop.open](const QUrl &url) {
		openOrReport(open, url, QApplication::translate("Dialogs", "Open Link"),
			QApplication::translate("Dialogs", "The desktop could not open a web browser. The link is:"),
			url.toString());
	};
	return f;
}

} // namespace Dialogs
