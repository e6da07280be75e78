#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMainWindow;
class QWidget;

namespace sh
{
class ShortcutManager;
}

namespace as
{
class AssetListWindow;
class AssetManager;
class Presenter;
} // namespace as

namespace prop
{

// The properties presenter: the "Properties" window (every property file of the project, selection
// shared with the editor's selection as properties) and the creator of property files. The
// notifier's signals are forwarded to the same-named slots, which refresh the window. The window is
// docked as a tool window ("properties_w") when a window manager exists.
class Presenter : public QObject
{
	Q_OBJECT

public:
	using RenameFunction = std::function<Orvanta::String(const QString &)>;

	// assets is required.
	Presenter(as::AssetManager *assets, as::Presenter *assetPresenter, sh::ShortcutManager *shortcuts,
		QObject *parent = nullptr);
	~Presenter() override;

	// Creates the window (parent: mainWindow, may be null). Once.
	void init(QMainWindow *mainWindow);
	// Deletes the window; the creators still work.
	void shutdown();

	QWidget *window() const;
	bool isWindowVisible() const;
	void showWindow();
	void hideWindow();

	// Writes "property.prop" (or the first free "property_N.prop") into folder, imports and selects
	// it; the new GUID, or empty with a logged reason.
	Orvanta::OGUID createProperty(const QString &folder);
	void syncViewSelection();

public Q_SLOTS:
	void batchRenameTriggered(const RenameFunction &function);
	void added(const Orvanta::OGUID &property);
	void removed(const Orvanta::OGUID &property);
	void moved(const Orvanta::OGUID &property);
	void changed(const Orvanta::OGUID &property);
	void reloaded(const Orvanta::OGUID &property);
	void replaced(const Orvanta::OGUID &oldProperty, const Orvanta::OGUID &newProperty);
	void reparented(const Orvanta::OGUID &property, const Orvanta::OGUID &oldParent, const Orvanta::OGUID &newParent);

Q_SIGNALS:
	void batchRenameRequest();
	void showAssetsUsingThisOneRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showNodesUsingThisOneRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showAssetsUsedRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void replaceAssetLinksRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void exportAsPackageRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);

private:
	void onWindowSelection(const Orvanta::Vector<Orvanta::OGUID> &guids);

	as::AssetManager *assets_;
	as::Presenter *assetPresenter_;
	QPointer<as::AssetListWindow> window_;
	bool syncing_ = false;
};

} // namespace prop
