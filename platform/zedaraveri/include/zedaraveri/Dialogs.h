#pragma once

#include <zedaraveri/as/MessageInfo.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QUrl;
class QWidget;

namespace as
{
class Filter;
}

// Every modal question, chooser and desktop hand-off of the editor goes through these functions,
// so that code below the editor (the package and build tools) can ask the user, and tests can
// answer in place of the user. The defaults show the real dialogs; a test swaps the table with
// Dialogs::Override and restores it when the override goes out of scope.
namespace Dialogs
{

enum DialogMode
{
	DIALOG_MODE_DEFAULT = 0,
};

// One message box. With buttonTexts empty the box shows the standard buttons and the answer is the
// QMessageBox::StandardButton pressed (the escape button's when closed); otherwise it shows those
// texts as buttons and the answer is the index of the one pressed (escapeIndex when closed).
struct Message
{
	QWidget *parent = nullptr;
	QMessageBox::Icon icon = QMessageBox::NoIcon;
	QString title;
	QString text;
	// Shown below the text, smaller; empty shows none.
	QString informativeText;
	// Behind the box's "Show Details..." button, scrollable, for a list of any length; empty shows none.
	QString detailedText;
	QMessageBox::StandardButtons buttons = QMessageBox::Ok;
	QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
	QStringList buttonTexts;
	int defaultIndex = 0;
	int escapeIndex = -1;
	Qt::TextFormat textFormat = Qt::AutoText;
	// A PNG resource path; empty keeps the application's icon.
	QString windowIcon;
	// A box that is not modal is shown and left to the user: the call returns at once with the
	// escape answer (NoButton, or escapeIndex), and the box deletes itself when closed.
	bool modal = true;
	// The text can be selected and copied, for a path or link the user takes elsewhere.
	bool selectable = false;
};

// The volume holding a path, as QStorageInfo reports it. valid: the volume was found and is ready
// (ready and readOnly say which part failed or whether it may be written).
struct Storage
{
	bool valid = false;
	qint64 bytesAvailable = 0;
	qint64 bytesTotal = 0;
	bool ready = false;
	bool readOnly = false;
	// Where the volume is mounted.
	QString rootPath;
};

using PathCallback = std::function<void(const QString &path)>;
using PathsCallback = std::function<void(const QStringList &paths)>;
// The asset chooser hands over the asset's GUID and the GUID of the runtime chosen (the asset's
// primary runtime when the asset itself was chosen).
using AssetCallback = std::function<void(const Orvanta::OGUID &asset, const Orvanta::OGUID &runtime)>;
using TrackCallback = std::function<void(const Orvanta::OGUID &track)>;
// A new asset: first the path chosen to write it to, then, once written and known to the asset
// manager, its GUID.
using GuidCallback = std::function<void(const Orvanta::OGUID &guid)>;

struct Functions
{
	std::function<int(const Message &message)> message;
	// Shows the operation's messages and asks to go on; false when the user declines or a message
	// forbids the operation.
	std::function<bool(QWidget *parent, const Orvanta::Vector<as::MessageInfo> &messages)> confirm;
	// Folder, files or one asset of the project; the callback runs only when the user chose. The
	// filter may be null (everything offered). Paths are absolute; folders end with '/'.
	std::function<void(const PathCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
		const Orvanta::OGUID &selected, DialogMode mode)>
		browseDirectory;
	std::function<void(const PathsCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
		const Orvanta::OGUID &selected, DialogMode mode)>
		browsePaths;
	std::function<void(const AssetCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
		const Orvanta::OGUID &selected, bool runtimes)>
		browseAsset;
	std::function<void(const TrackCallback &callback, const Orvanta::OGUID &selected, DialogMode mode)>
		browseAssetTrack;
	std::function<void(const PathCallback &pathCallback, const GuidCallback &guidCallback,
		const Orvanta::OGUID &selected, DialogMode mode)>
		saveAssetTrack;
	std::function<void(const GuidCallback &callback, const Orvanta::OGUID &selected, DialogMode mode)>
		browseAssetMaterial;
	// Files and folders of the disk; an empty result when the user cancelled.
	std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>
		openFile;
	std::function<QStringList(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>
		openFiles;
	std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>
		saveFile;
	std::function<QString(QWidget *parent, const QString &caption, const QString &dir)> existingDirectory;
	std::function<Storage(const QString &path)> storage;
	// The file manager showing the file; the desktop's viewer for the file (never executed).
	std::function<void(const QString &path)> showInFileManager;
	std::function<void(const QString &path)> openInViewer;
	// A web page in the desktop's browser.
	std::function<void(const QUrl &url)> openUrl;
};

// How the default hand-offs reach the desktop; each says whether the desktop took the request.
struct Desktop
{
	std::function<bool(const QString &path)> showInFileManager;
	std::function<bool(const QUrl &url)> open;
};
// The session's file manager and default applications.
Desktop systemDesktop();

// The table in use. Replace single entries through Override.
const Functions &functions();
// The real dialogs. When the desktop does not take a hand-off (no file manager, no browser), a
// message of the table in use names the folder, file or link, selectable, so nothing is left to
// the log alone.
Functions defaultFunctions();
Functions defaultFunctions(const Desktop &desktop);

// Installs a table for its lifetime (entries left empty keep the table that was in use).
class Override
{
public:
	explicit Override(Functions replacement);
	~Override();
	Override(const Override &) = delete;
	Override &operator=(const Override &) = delete;

private:
	Functions previous_;
};

// Shorthands over functions().message.
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
	QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons = QMessageBox::Ok);
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons = QMessageBox::Ok);
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
	QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// Buttons with these texts; the index of the one pressed, escapeIndex when the box was closed.
int ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
	const QStringList &buttonTexts, int defaultIndex, int escapeIndex);

bool confirm(QWidget *parent, const Orvanta::Vector<as::MessageInfo> &messages);
void browseDirectory(const PathCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected, DialogMode mode);
void browsePaths(const PathsCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected, DialogMode mode);
void browseAsset(const AssetCallback &callback, std::shared_ptr<as::Filter> filter, const QString &title,
	const Orvanta::OGUID &selected, bool runtimes);
void browseAssetTrack(const TrackCallback &callback, const Orvanta::OGUID &selected, DialogMode mode);
void saveAssetTrack(const PathCallback &pathCallback, const GuidCallback &guidCallback, const Orvanta::OGUID &selected,
	DialogMode mode);
void browseAssetMaterial(const GuidCallback &callback, const Orvanta::OGUID &selected, DialogMode mode);
QString openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QStringList openFiles(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir);
Storage storage(const QString &path);
void showInFileManager(const QString &path);
void openInViewer(const QString &path);
void openUrl(const QUrl &url);

} // namespace Dialogs
