#include <zedaraveri/inspector/InspectorPrivate.h>
#include <zedaraveri/wm/WindowManager.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/inspector/ParametersWindow.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>

#include <QDockWidget>
#include <QTimer>

#include <memory>

namespace depr
{

namespace
{

// A docked window is shown and hidden with its dock, so no empty dock is left behind.
QWidget *frameOf(QWidget *window)
{
	if (auto *dock = qobject_cast<QDockWidget *>(window->parentWidget()))
		return dock;
	return window;
}

} // namespace

InspectorPrivate::InspectorPrivate(cs::Manager *, as::AssetManager *assetManager, as::Presenter *, EditorSettings *,
	sh::ShortcutManager *, UserProjectSettings *, AsyncEngineFileLoader *, NodeViewFactory *, nodes::NodeIconProvider *,
	PreviewManager *)
	: asset_manager_(assetManager)
{
	if (auto *selection = OrvantaEditor::Selection::instance())
		connect(selection, &OrvantaEditor::Selection::changed, this, &InspectorPrivate::refresh);
	// Every change of a node goes through the history: its step refreshes what the fields show.
	if (auto *undo = OrvantaEditor::Undo::instance())
		connect(undo, &OrvantaEditor::Undo::changed, this, [this] {
			for (const auto &window : windows_)
				if (window)
					window->refreshFields();
		});
	// A node dragged in a viewport changes before its step is made: the fields follow it, once per
	// event-loop turn however many nodes changed.
	if (EditorLogic *logic = depr::g.editorLogic)
	{
		auto pending = std::make_shared<bool>(false);
		connect(logic, &EditorLogic::onNodeUpdated, this, [this, pending](int) {
			if (*pending)
				return;
			*pending = true;
			QTimer::singleShot(0, this, [this, pending] {
				*pending = false;
				for (const auto &window : windows_)
					if (window)
						window->refreshFields();
			});
		});
	}
	// A save takes along what is typed in a field and not applied yet.
	if (WorldControls *worlds = depr::g.worldControls)
		connect(worlds, &WorldControls::applyingUnfinishedChanges, this, [this] {
			for (const auto &window : windows_)
				if (window)
					window->applyUnfinished();
		});
	if (asset_manager_)
	{
		// A shown asset may have changed or gone.
		connect(asset_manager_, &as::AssetManager::changed, this, &InspectorPrivate::refresh);
		connect(asset_manager_, &as::AssetManager::end, this, &InspectorPrivate::refresh);
	}
	// In the editor the first parameters window is docked on the right from the start.
	if (OrvantaEditor::WindowManager::instance())
		add();
}

InspectorPrivate::~InspectorPrivate()
{
	for (const auto &window : windows_)
	{
		if (window)
			OrvantaEditor::WindowManager::remove(window);
		delete window.data();
	}
}

ParametersWindow *InspectorPrivate::add()
{
	auto *window = new ParametersWindow;
	window->setObjectName(QStringLiteral("parameters_%1").arg(windows_.size()));
	window->hide();
	window->setRows(currentRows(), currentNodes());
	if (OrvantaEditor::WindowManager::instance())
		OrvantaEditor::WindowManager::add(window, OrvantaEditor::WindowManager::RightArea);
	windows_.append(window);
	emit windowAdded(window);
	return window;
}

void InspectorPrivate::showLast()
{
	while (!hidden_.isEmpty())
	{
		QPointer<ParametersWindow> window = hidden_.takeLast();
		if (window)
		{
			window->show();
			frameOf(window)->show();
			return;
		}
	}
	add()->show();
}

void InspectorPrivate::hideLast()
{
	for (int i = windows_.size() - 1; i >= 0; --i)
	{
		ParametersWindow *window = windows_[i];
		if (window && frameOf(window)->isVisible())
		{
			frameOf(window)->hide();
			hidden_.removeAll(window);
			hidden_.append(window);
			return;
		}
	}
}

std::vector<QWidget *> InspectorPrivate::lockSelection()
{
	std::vector<QWidget *> locked;
	for (const auto &window : windows_)
		if (window && !window->isLocked())
		{
			window->setLocked(true);
			locked.push_back(window);
		}
	return locked;
}

void InspectorPrivate::unlockSelection(const std::vector<QWidget *> &windows)
{
	const InspectorRows rows = currentRows();
	const Orvanta::Vector<int> nodes = currentNodes();
	for (QWidget *widget : windows)
		for (const auto &window : windows_)
			if (window && window.data() == widget)
			{
				window->setLocked(false);
				window->setRows(rows, nodes);
			}
}

QList<ParametersWindow *> InspectorPrivate::windows() const
{
	QList<ParametersWindow *> alive;
	for (const auto &window : windows_)
		if (window)
			alive.append(window);
	return alive;
}

InspectorRows InspectorPrivate::currentRows() const
{
	if (const OrvantaEditor::SelectorNodes *nodes = OrvantaEditor::Selection::getSelectorNodes())
	{
		const auto list = nodes->getNodes();
		return list.size() > 0 ? InspectorFields::forNode(list[0], asset_manager_) : InspectorRows();
	}
	const auto *selector = OrvantaEditor::Selection::getSelector();
	const auto *guids = dynamic_cast<const OrvantaEditor::SelectorGUIDs *>(selector);
	if (!guids || guids->isEmpty() || !asset_manager_)
		return {};
	const Orvanta::OGUID &guid = guids->getGUIDs()[0];
	as::Asset asset = asset_manager_->asset(guid);
	if (asset.isNull())
		asset = asset_manager_->assetByRuntimeGUID(guid);
	return InspectorFields::forAsset(asset);
}

Orvanta::Vector<int> InspectorPrivate::currentNodes() const
{
	Orvanta::Vector<int> ids;
	if (const OrvantaEditor::SelectorNodes *nodes = OrvantaEditor::Selection::getSelectorNodes())
		for (const auto &node : nodes->getNodes())
			ids.append(node->getID());
	return ids;
}

void InspectorPrivate::refresh()
{
	const InspectorRows rows = currentRows();
	const Orvanta::Vector<int> nodes = currentNodes();
	for (const auto &window : windows_)
		if (window && !window->isLocked())
			window->setRows(rows, nodes);
}

} // namespace depr
