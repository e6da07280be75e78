#include <zedaraveri/Dialogs.h>

namespace Dialogs
{

namespace
{

Functions &table()
{
	static Functions current = defaultFunctions();
	return current;
}

template <class F>
void swapIfSet(F &target, F &replacement)
{
	if (replacement)
		std::swap(target, replacement);
}

// Swaps every entry of b that is set into a; what a held before lands in b.
void swapSetEntries(Functions &a, Functions &b)
{
	swapIfSet(a.message, b.message);
	swapIfSet(a.confirm, b.confirm);
	swapIfSet(a.browseDirectory, b.browseDirectory);
	swapIfSet(a.browsePaths, b.browsePaths);
	swapIfSet(a.browseAsset, b.browseAsset);
	swapIfSet(a.browseAssetTrack, b.browseAssetTrack);
	swapIfSet(a.saveAssetTrack, b.saveAssetTrack);
	swapIfSet(a.browseAssetMaterial, b.browseAssetMaterial);
	swapIfSet(a.openFile, b.openFile);
	swapIfSet(a.openFiles, b.openFiles);
	swapIfSet(a.saveFile, b.saveFile);
	swapIfSet(a.existingDirectory, b.existingDirectory);
	swapIfSet(a.storage, b.storage);
	swapIfSet(a.showInFileManager, b.showInFileManager);
	swapIfSet(a.openInViewer, b.openInViewer);
	swapIfSet(a.openUrl, b.openUrl);
}

QMessageBox::StandardButton standard(QWidget *parent, QMessageBox::Icon icon, const QString &title,
	const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
	Message message;
	message.parent = parent;
	message.icon = icon;
	message.title = title;
	message.text = text;
	message.buttons = buttons;
	message.defaultButton = defaultButton;
	return static_cast<QMessageBox::StandardButton>(table().message(message));
}

} // namespace

const Functions &functions()
{
	return table();
}

Override::Override(Functions replacement)
	: previous_(std::move(replacement))
{
	// previous_ now holds what was replaced; the entries left empty stay empty there.
	swapSetEntries(table(), previous_);
}

Override::~Override()
{
	swapSetEntries(table(), previous_);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
	return standard(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons)
{
	return standard(parent, QMessageBox::Warning, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons)
{
	return standard(parent, QMessageBox::Critical, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons)
{
	return standard(parent, QMessageBox::Information, title, text, buttons, QMessageBox::NoButton);
}

int ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
	const QStringList &buttonTexts, int defaultIndex, int escapeIndex)
{
	Message message;
	message.parent = parent;
	message.icon = icon;
	message.title = title;
	message.text = text;
	message.buttons = QMessageBox::NoButton;
	message.buttonTexts = buttonTexts;
	message.defaultIndex = defaultIndex;
	message.escapeIndex = escapeIndex;
	return table().message(message);
}

bool confirm(QWidget *parent, const Orvanta::Vector<as::MessageInfo> &messages)
{
	return table().confirm(parent, messages);
}

void browseDirectory(const PathCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected, DialogMode mode)
{
	table().browseDirectory(callback, std::move(filter), title, selected, mode);
}

void browsePaths(const PathsCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected, DialogMode mode)
{
	table().browsePaths(callback, std::move(filter), title, selected, mode);
}

void browseAsset(const AssetCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected, bool runtimes)
{
	table().browseAsset(callback, std::move(filter), title, selected, runtimes);
}

void browseAssetTrack(const TrackCallback &callback, const Orvanta::OGUID &selected, DialogMode mode)
{
	table().browseAssetTrack(callback, selected, mode);
}

void saveAssetTrack(const PathCallback &pathCallback, const GuidCallback &guidCallback, const Orvanta::OGUID &selected,
	DialogMode mode)
{
	table().saveAssetTrack(pathCallback, guidCallback, selected, mode);
}

void browseAssetMaterial(const GuidCallback &callback, const Orvanta::OGUID &selected, DialogMode mode)
{
	table().browseAssetMaterial(callback, selected, mode);
}

QString openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
	return table().openFile(parent, caption, dir, filter);
}

QStringList openFiles(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
	return table().openFiles(parent, caption, dir, filter);
}

QString saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
	return table().saveFile(parent, caption, dir, filter);
}

QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
	return table().existingDirectory(parent, caption, dir);
}

Storage storage(const QString &path)
{
	return table().storage(path);
}

void showInFileManager(const QString &path)
{
	table().showInFileManager(path);
}

void openInViewer(const QString &path)
{
	table().openInViewer(path);
}

void openUrl(const QUrl &url)
{
	table().openUrl(url);
}

} // namespace Dialogs
