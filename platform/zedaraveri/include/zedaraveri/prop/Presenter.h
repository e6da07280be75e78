#pragma once

#include <zedaraveri/as_ui/AssetListPresenter.h>

#include <Orvanta/OGUID.h>

#include <QString>

class QMainWindow;

namespace sh
{
class ShortcutManager;
}

namespace as
{
class Presenter;
}

namespace prop
{

// The properties presenter: the "Properties" window (every property file of the project, selection
// shared with the editor's selection as properties) and the creator of property files. The
// notifier's signals are forwarded to the same-named slots, which refresh the window. The window is
// docked as a tool window ("properties_w") when a window manager exists.
class Presenter : public as::AssetListPresenter
{
	Q_OBJECT

public:
	// assets is required.
	Presenter(as::AssetManager *assets, as::Presenter *assetPresenter, sh::ShortcutManager *shortcuts,
		QObject *parent = nullptr);
	~Presenter() override;

	// Creates the window (parent: mainWindow, may be null). Once.
	void init(QMainWindow *mainWindow);
	// Deletes the window; the creators still work.
	void shutdown();

	// Writes "property.prop" (or the first free "property_N.prop") into folder, imports and selects
	// it; the new GUID, or empty with a logged reason.
	Orvanta::OGUID createProperty(const QString &folder);

public Q_SLOTS:
	void added(const Orvanta::OGUID &property);
	void removed(const Orvanta::OGUID &property);
	void moved(const Orvanta::OGUID &property);
	void changed(const Orvanta::OGUID &property);
	void reloaded(const Orvanta::OGUID &property);
	void replaced(const Orvanta::OGUID &oldProperty, const Orvanta::OGUID &newProperty);
	void reparented(const Orvanta::OGUID &property, const Orvanta::OGUID &oldParent, const Orvanta::OGUID &newParent);

private:
	void refreshWindow();

	as::Presenter *assetPresenter_;
};

} // namespace prop
