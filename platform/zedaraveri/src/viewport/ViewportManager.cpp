#include <zedaraveri/viewport/ViewportManager.h>

#include <Orvanta/BakeLighting.h>

#include <zedaraveri/IViewportManagerSettings.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/wm/WindowManager.h>

#include <Orvanta/Camera.h>
#include <Orvanta/Log.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/TextureRegistry.h>
#include <Orvanta/Visualizer.h>

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace
{

ViewportManager *g_instance = nullptr;

const char *const DEFAULT_SCENE_NAME = "Scene Viewport";
// Each restored scene is a window: a damaged layout of thousands of lines must not open thousands.
const int MAX_RESTORED_SCENES = 32;

// "Scene Viewport 2" shown in the user's language.
QString shownName(const QString &name)
{
	const QString base = QString::fromLatin1(DEFAULT_SCENE_NAME);
	if (name == base)
		return ViewportManager::tr("Scene Viewport");
	bool numbered = false;
	const int number = name.startsWith(base + QLatin1Char(' ')) ? name.midRef(base.size() + 1).toInt(&numbered) : 0;
	return numbered ? ViewportManager::tr("Scene Viewport %1").arg(number) : name;
}

} // namespace

struct ViewportManager::Entry
{
	QString name;
	QPointer<ViewportWindowScene> scene;
	QPointer<QDockWidget> dock;
	// A central tab of the window manager, when the editor has one; else a dock of its own.
	bool managed = false;
	bool visible = false;
};

// Takes a scene out of the window manager (when it was in it) and deletes it with its dock.
void ViewportManager::destroyScene(const Entry &entry)
{
	if (entry.managed && entry.scene)
		OrvantaEditor::WindowManager::remove(entry.scene);
	if (entry.dock)
		delete entry.dock.data();
	else if (entry.scene)
		delete entry.scene.data();
}

ViewportManager::ViewportManager(IViewportManagerSettings *settings, QMainWindow *mainWindow, QObject *parent)
	: QObject(parent)
	, settings_(settings)
	, main_window_(mainWindow)
	, render_scene_(new Orvanta::RenderScene)
	, video_memory_clears_(Orvanta::TextureRegistry::getVideoMemoryClears())
{
}

ViewportManager::~ViewportManager()
{
	for (auto &entry : entries_)
		destroyScene(*entry);
	entries_.clear();
	if (g_instance == this)
		g_instance = nullptr;
}

ViewportManager *ViewportManager::instance()
{
	return g_instance;
}

void ViewportManager::init()
{
	if (initialized_)
		return;
	initialized_ = true;
	if (OrvantaEditor::Selection *selection = OrvantaEditor::Selection::instance())
		connect(selection, &OrvantaEditor::Selection::changed, this, &ViewportManager::selectionChanged);
	render_scene_->update();
	selectionChanged();

	// The saved layout: one line per scene, "1 <name>" when shown, "0 <name>" when hidden.
	const QByteArray layout = settings_ ? settings_->getLayout() : QByteArray();
	const QList<QByteArray> lines = layout.split('\n');
	for (const QByteArray &line : lines)
	{
		if (line.size() < 3 || (line[0] != '0' && line[0] != '1') || line[1] != ' ')
			continue;
		const QString name = QString::fromUtf8(line.mid(2)).trimmed();
		if (name.isEmpty() || find(name))
			continue;
		if (int(entries_.size()) >= MAX_RESTORED_SCENES)
		{
			Orvanta::Log::warning("ViewportManager: the saved layout names more than %d viewports; the rest are not "
								  "opened.\n", MAX_RESTORED_SCENES);
			break;
		}
		ViewportWindowScene *scene = createScene(name);
		setVisible(*find(scene->getName()), line[0] == '1');
	}
	if (entries_.empty())
		showScene(QString(), true);
}

void ViewportManager::postInit()
{
	render_scene_->update();
	selectionChanged();
	if (settings_ && !entries_.empty())
	{
		Orvanta::Camera camera = entries_.front()->scene->getCamera();
		if (camera.fromText(settings_->getWorldCamera().get()))
			entries_.front()->scene->setCamera(camera);
	}
	for (auto &entry : entries_)
		if (entry->visible)
			entry->scene->requestRender();
}

void ViewportManager::shutdown()
{
	if (shut_down_)
		return;
	resetFullscreenScene();
	saveLayout();
	for (auto &entry : entries_)
		saveCamera(*entry);
	shut_down_ = true;
	if (OrvantaEditor::Selection *selection = OrvantaEditor::Selection::instance())
		disconnect(selection, nullptr, this, nullptr);
	const QStringList names = getSceneNames();
	for (const QString &name : names)
		closeScene(name);
	render_scene_->clear();
}

ViewportWindowScene *ViewportManager::showScene(const QString &name, bool create)
{
	if (shut_down_)
		return nullptr;
	QString wanted = name.trimmed();
	if (wanted.isEmpty())
	{
		if (!create)
			return nullptr;
		wanted = freshName();
	}
	Entry *entry = find(wanted);
	if (!entry)
	{
		if (!create)
			return nullptr;
		createScene(wanted);
		entry = find(wanted);
	}
	setVisible(*entry, true);
	saveLayout();
	return entry->scene;
}

void ViewportManager::showLastHiddenScene()
{
	if (!hidden_order_.isEmpty())
		showScene(hidden_order_.last(), false);
	else if (entries_.empty())
		showScene(QString(), true);
}

void ViewportManager::hideLastScene()
{
	if (shown_order_.isEmpty())
		return;
	if (Entry *entry = find(shown_order_.last()))
	{
		if (fullscreen_ == entry->name)
			resetFullscreenScene();
		setVisible(*entry, false);
		saveLayout();
	}
}

void ViewportManager::closeScene(const QString &name)
{
	Entry *entry = find(name);
	if (!entry)
		return;
	if (fullscreen_ == name)
		resetFullscreenScene();
	saveCamera(*entry);
	emit viewportAboutToBeDestroyed(name);
	shown_order_.removeAll(name);
	hidden_order_.removeAll(name);
	if (last_hovered_ == entry->scene)
	{
		last_hovered_ = nullptr;
		emit lastHoveredChanged(nullptr);
	}
	// Find again: a receiver of the signal may have closed scenes too.
	for (auto it = entries_.begin(); it != entries_.end(); ++it)
	{
		if ((*it)->name != name)
			continue;
		std::unique_ptr<Entry> removed = std::move(*it);
		entries_.erase(it);
		destroyScene(*removed);
		break;
	}
	saveLayout();
}

QStringList ViewportManager::getSceneNames() const
{
	QStringList names;
	for (const auto &entry : entries_)
		names << entry->name;
	return names;
}

QVector<ViewportWindowScene *> ViewportManager::getScenes(bool onlyVisible) const
{
	QVector<ViewportWindowScene *> scenes;
	for (const auto &entry : entries_)
		if (!onlyVisible || entry->visible)
			scenes << entry->scene.data();
	return scenes;
}

ViewportWindowScene *ViewportManager::getCurrentScene() const
{
	if (last_hovered_)
		return last_hovered_;
	const QVector<ViewportWindowScene *> visible = getScenes(true);
	if (!visible.isEmpty())
		return visible.first();
	const QVector<ViewportWindowScene *> all = getScenes(false);
	return all.isEmpty() ? nullptr : all.first();
}

ViewportWindowScene *ViewportManager::getScene(const QString &name) const
{
	Entry *entry = find(name);
	return entry ? entry->scene.data() : nullptr;
}

void ViewportManager::renderAllNow()
{
	if (scene_dirty_)
		sceneChanged();
	for (auto &entry : entries_)
		if (entry->visible && entry->scene)
			entry->scene->renderNow();
}

void ViewportManager::pauseAllViewports()
{
	if (++pause_count_ == 1)
		for (auto &entry : entries_)
			entry->scene->setPaused(true);
}

void ViewportManager::startAllViewports()
{
	// An unmatched start is ignored rather than letting a later pause be cancelled in advance.
	if (pause_count_ == 0)
		return;
	if (--pause_count_ == 0)
		for (auto &entry : entries_)
			entry->scene->setPaused(!entry->visible);
}

void ViewportManager::setFullscreenScene(const QString &name)
{
	Entry *entry = find(name);
	if (!entry || fullscreen_ == name)
		return;
	resetFullscreenScene();
	if (!entry->visible)
		setVisible(*entry, true);
	fullscreen_ = name;
	if (entry->managed)
		OrvantaEditor::WindowManager::remove(entry->scene);
	if (entry->dock || entry->managed)
		entry->scene->setParent(nullptr, Qt::Window);
	entry->scene->showFullScreen();
}

QString ViewportManager::getFullscreenScene() const
{
	return fullscreen_;
}

void ViewportManager::resetFullscreenScene()
{
	if (fullscreen_.isEmpty())
		return;
	Entry *entry = find(fullscreen_);
	fullscreen_.clear();
	if (!entry || !entry->scene)
		return;
	entry->scene->showNormal();
	if (entry->managed)
	{
		entry->scene->setWindowFlags(Qt::Widget);
		entry->managed = OrvantaEditor::WindowManager::add(entry->scene, OrvantaEditor::WindowManager::CentralArea);
		if (entry->managed)
			OrvantaEditor::WindowManager::show(entry->scene);
	}
	else if (entry->dock)
	{
		entry->scene->setWindowFlags(Qt::Widget);
		entry->dock->setWidget(entry->scene);
		entry->scene->show();
	}
}

void ViewportManager::postUpdate()
{
	// A finished or dropped light bake changes the shading of every item.
	const int bake = Orvanta::BakeLighting::getResultRevision();
	// The tools' helpers over the picture changed (a track's key dragged): every view shows them.
	const long long helpers = Orvanta::Visualizer::getLayersRevision();
	const bool helpersChanged = helpers != helpers_revision_;
	helpers_revision_ = helpers;
	if (scene_dirty_ || bake != bake_revision_)
	{
		bake_revision_ = bake;
		sceneChanged();
	}
	// Materials are prepared off the GUI thread: each one prepared since the last frame is drawn now.
	else if (render_scene_->refreshColors() || helpersChanged)
		for (auto &entry : entries_)
			if (entry->visible)
				entry->scene->requestRender();
	// Video memory was cleared: this frame draws what the viewports show, so that it is back before
	// the next one (a tool may run frames from inside a slot, where no queued render fires).
	const uint64_t clears = Orvanta::TextureRegistry::getVideoMemoryClears();
	if (clears != video_memory_clears_)
	{
		video_memory_clears_ = clears;
		renderAllNow();
	}
}

void ViewportManager::editorClear()
{
	render_scene_->clear();
	sceneChanged();
}

void ViewportManager::nodeAdded(int)
{
	sceneChanged();
}

void ViewportManager::nodeRemoved(int)
{
	// The engine frees the node after this signal: read the world again once it is gone.
	scene_dirty_ = true;
	QTimer::singleShot(0, this, &ViewportManager::postUpdate);
}

void ViewportManager::nodeUpdated(int)
{
	sceneChanged();
}

void ViewportManager::worldInit()
{
	render_scene_->clearCache();
	render_scene_->update();
	selectionChanged();
	if (entries_.empty())
		return;
	ViewportWindowScene *first = entries_.front()->scene;
	Orvanta::Camera camera = first->getCamera();
	if (settings_ && camera.fromText(settings_->getWorldCamera().get()))
		first->setCamera(camera);
	else
		first->frameAll();
	for (auto &entry : entries_)
	{
		entry->scene->fitCameraSpeed();
		entry->scene->requestRender();
	}
}

void ViewportManager::worldShutdown()
{
	if (settings_ && !entries_.empty())
		settings_->setWorldCamera(entries_.front()->scene->getCamera().toText().get());
	render_scene_->clear();
	sceneChanged();
}

void ViewportManager::enableRectangle(bool enabled)
{
	rectangle_enabled_ = enabled;
	for (auto &entry : entries_)
		entry->scene->setRectangleEnabled(enabled);
}

void ViewportManager::setInputActive(ViewportWindowScene *scene)
{
	for (auto &entry : entries_)
		entry->scene->setInputActive(entry->scene == scene);
}

ViewportWindowScene *ViewportManager::createScene(const QString &name)
{
	auto entry = std::make_unique<Entry>();
	entry->name = name;
	auto *scene = new ViewportWindowScene(name, render_scene_.get());
	entry->scene = scene;
	scene->setObjectName(name);
	// The name keys the layout and the saved cameras; only the title the user sees is translated.
	scene->setWindowTitle(shownName(name));
	if (OrvantaEditor::WindowManager::instance())
	{
		entry->managed = OrvantaEditor::WindowManager::add(scene, OrvantaEditor::WindowManager::CentralArea);
		if (entry->managed)
			OrvantaEditor::WindowManager::hide(scene);
	}
	if (!entry->managed && main_window_)
	{
		auto *dock = new QDockWidget(name, main_window_);
		dock->setObjectName(name);
		// Closing goes through the manager (hide or close a scene), so it always knows what is shown.
		dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
		dock->setWidget(scene);
		main_window_->addDockWidget(Qt::TopDockWidgetArea, dock);
		dock->hide();
		entry->dock = dock;
	}
	scene->setRectangleEnabled(rectangle_enabled_);
	applyOptions(scene);
	scene->fitCameraSpeed();
	if (!restoreCamera(scene))
		scene->frameAll();
	scene->setPaused(true);
	connect(scene, &ViewportWindowScene::hovered, this, [this](ViewportWindowScene *hovered) {
		if (last_hovered_ == hovered)
			return;
		last_hovered_ = hovered;
		emit lastHoveredChanged(hovered);
	});
	connect(scene, &ViewportWindowScene::selectionActivated, this, &ViewportManager::viewportSelectionActivated);
	connect(scene, &ViewportWindowScene::contextMenuRequested, this, [this, scene](const QPoint &pos) {
		QMenu menu(scene);
		fillContextMenu(&menu, scene);
		menu.exec(scene->mapToGlobal(pos));
	});
	entries_.push_back(std::move(entry));
	emit viewportCreated(name);
	return scene;
}

void ViewportManager::fillContextMenu(QMenu *menu, ViewportWindowScene *scene)
{
	emit fillNodeCreationMenu(menu->addMenu(tr("Create")));
	QAction *remove = menu->addAction(tr("Delete"));
	remove->setObjectName(QStringLiteral("delete_nodes"));
	remove->setEnabled(OrvantaEditor::RemoveNodesAction::canRemoveSelected());
	connect(remove, &QAction::triggered, this, [] { OrvantaEditor::RemoveNodesAction::removeSelected(); });
	if (!scene)
		return;

	QMenu *debug = menu->addMenu(tr("Debug View"));
	debug->setObjectName(QStringLiteral("debug_view"));
	const std::pair<QString, int> modes[] = {
		{tr("Shaded"), 0},
		{tr("Light Meter"), Orvanta::Renderer::DEBUG_MODE_LIGHT_METER},
		{tr("Texture Density"), Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY},
		{tr("Texture Density, Close Up"), Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY_CLOSE},
	};
	auto *group = new QActionGroup(debug);
	for (const auto &mode : modes)
	{
		QAction *action = debug->addAction(mode.first);
		action->setCheckable(true);
		action->setChecked(scene->getRenderDebugMode() == mode.second);
		group->addAction(action);
		QPointer<ViewportWindowScene> target(scene);
		const int value = mode.second;
		connect(action, &QAction::triggered, this, [target, value] {
			if (target)
				target->setRenderDebugMode(value);
		});
	}
}

QString ViewportManager::freshName() const
{
	const QString base = QString::fromLatin1(DEFAULT_SCENE_NAME);
	if (!find(base))
		return base;
	for (int i = 2;; ++i)
	{
		const QString name = QStringLiteral("%1 %2").arg(base).arg(i);
		if (!find(name))
			return name;
	}
}

ViewportManager::Entry *ViewportManager::find(const QString &name) const
{
	for (const auto &entry : entries_)
		if (entry->name == name)
			return entry.get();
	return nullptr;
}

void ViewportManager::setVisible(Entry &entry, bool visible)
{
	entry.visible = visible;
	shown_order_.removeAll(entry.name);
	hidden_order_.removeAll(entry.name);
	(visible ? shown_order_ : hidden_order_).append(entry.name);
	if (entry.managed)
	{
		if (visible)
			OrvantaEditor::WindowManager::show(entry.scene);
		else
			OrvantaEditor::WindowManager::hide(entry.scene);
	}
	else if (entry.dock)
		entry.dock->setVisible(visible);
	else
		entry.scene->setVisible(visible);
	// Hidden scenes draw nothing.
	entry.scene->setPaused(!visible || pause_count_ > 0);
	if (visible)
		entry.scene->requestRender();
}

void ViewportManager::sceneChanged()
{
	scene_dirty_ = false;
	render_scene_->update();
	for (auto &entry : entries_)
		if (entry->visible)
			entry->scene->requestRender();
}

void ViewportManager::selectionChanged()
{
	Orvanta::Vector<int> ids;
	if (const OrvantaEditor::SelectorNodes *nodes = OrvantaEditor::Selection::getSelectorNodes())
		ids = nodes->getIDs();
	render_scene_->setHighlighted(ids);
	for (auto &entry : entries_)
		if (entry->visible)
			entry->scene->requestRender();
}

void ViewportManager::saveLayout()
{
	if (!settings_ || shut_down_ || !initialized_)
		return;
	QByteArray layout;
	for (const auto &entry : entries_)
		layout += (entry->visible ? "1 " : "0 ") + entry->name.toUtf8() + '\n';
	settings_->setLayout(layout);
}

void ViewportManager::saveCamera(const Entry &entry)
{
	if (!settings_ || shut_down_ || !entry.scene)
		return;
	settings_->setViewportState(entry.name.toUtf8().constData(), entry.scene->getCamera().toText().get());
}

bool ViewportManager::restoreCamera(ViewportWindowScene *scene)
{
	if (!settings_)
		return false;
	Orvanta::Camera camera = scene->getCamera();
	if (!camera.fromText(settings_->getViewportState(scene->getName().toUtf8().constData()).get()))
		return false;
	scene->setCamera(camera);
	return true;
}

void ViewportManager::applyOptions(ViewportWindowScene *scene)
{
	if (!settings_)
		return;
	scene->setCameraSpeed(settings_->getCameraSpeed(10.0f));
	scene->setInvertMouseY(settings_->getInvertMouseY(false));
}

ViewportManager *createViewportManager(IViewportManagerSettings *settings, sh::ShortcutManager *, QMainWindow *mainWindow,
	NodeControls *, EditorLogic *, nodes::NodeIconProvider *, QObject *parent)
{
	destroyViewportManager();
	g_instance = new ViewportManager(settings, mainWindow, parent);
	return g_instance;
}

void destroyViewportManager()
{
	delete g_instance;
	g_instance = nullptr;
}
