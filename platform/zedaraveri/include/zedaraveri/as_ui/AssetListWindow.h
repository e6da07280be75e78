#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QStringList>
#include <QWidget>

class QListWidget;
class QMenu;

namespace as
{

class AssetManager;

// A tool window listing every asset of one type in the project (sorted by path), following the
// asset manager at each end() of a batch. Its selection is reported and taken by GUID.
// While hidden it does not follow the manager: a project's thousands of materials are listed, and
// laid out, when the window is shown or its rows or selection are asked for, with the selection it
// was given meanwhile.
class AssetListWindow : public QWidget
{
	Q_OBJECT

public:
	AssetListWindow(AssetManager *assets, int assetType, const QString &objectName, const QString &title,
		QWidget *parent = nullptr);
	// Leaves the window manager first.
	~AssetListWindow() override;

	// Docks the window as a tool window (hidden until asked for); false without a window manager.
	bool registerWindow();

	// The list as the manager has it now.
	QListWidget *list() const;
	// Paths relative to the data folder, in the order shown.
	QStringList shownPaths() const;
	Orvanta::Vector<Orvanta::OGUID> selectedGUIDs() const;
	// Selects these items without reporting selectionChanged; unknown GUIDs are skipped.
	void selectGUIDs(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void refresh();

	// Builds the list's context menu for the selected rows (used by the context-menu event; tests
	// call it directly): contextMenuRequested lets the window's presenter add its entries.
	void fillContextMenu(QMenu *menu);

	// Through the window manager when there is one, else on the window (or a dock holding it) itself.
	bool isShown() const;
	void showWindow();
	void hideWindow();

protected:
	void showEvent(QShowEvent *event) override;

Q_SIGNALS:
	void selectionChanged(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void activated(const Orvanta::OGUID &guid);
	void contextMenuRequested(QMenu *menu, const Orvanta::Vector<Orvanta::OGUID> &selected);

private:
	void showContextMenu(const QPoint &pos);
	// The list from the manager, selecting what was asked for while it was out of date.
	void fill();
	void ensureFilled() const;

	AssetManager *assets_;
	int type_;
	QListWidget *list_;
	bool updating_ = false;
	// The list is out of date; selectGUIDs() keeps its answer in pendingSelection_ until fill().
	bool stale_ = true;
	Orvanta::Vector<Orvanta::OGUID> pendingSelection_;
};

} // namespace as
