#include <zedaraveri/materialgraph/UIMatGraphManager.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/ScreenCenter.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/materialgraph/MatGraphWindow.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/wm/Workspace.h>

#include <Orvanta/Trace.h>

#include <QMainWindow>
#include <QStringList>

#include <memory>

namespace MaterialEditor
{

namespace
{

// One text of GUIDs separated by spaces: a list of one item would read back as a plain text.
const QString windowsKey = QStringLiteral("material_graph_windows");

std::unique_ptr<UIMatGraphManager> &singleton()
{
	static std::unique_ptr<UIMatGraphManager> instance;
	return instance;
}

} // namespace

UIMatGraphManager *UIMatGraphManager::get()
{
	std::unique_ptr<UIMatGraphManager> &instance = singleton();
	if (!instance)
		instance.reset(new UIMatGraphManager());
	return instance.get();
}

void UIMatGraphManager::destroySingleton()
{
	singleton().reset();
}

UIMatGraphManager::UIMatGraphManager()
{
	Orvanta::Trace::record("created MaterialEditor::UIMatGraphManager");
}

UIMatGraphManager::~UIMatGraphManager()
{
	for (const QPointer<MatGraphWindow> &window : widgets_)
		delete window.data();
	Orvanta::Trace::record("destroyed MaterialEditor::UIMatGraphManager");
}

void UIMatGraphManager::init(PauseFunction pause)
{
	pause_ = std::move(pause);
}

void UIMatGraphManager::setRenderingPaused(bool paused)
{
	if (!paused && pauses_ == 0)
		return;
	pauses_ += paused ? 1 : -1;
	const bool changed = paused ? pauses_ == 1 : pauses_ == 0;
	if (changed && pause_)
		pause_(paused);
}

void UIMatGraphManager::openWindow(const Orvanta::OGUID &runtime)
{
	if (runtime.isEmpty())
		return;
	if (MatGraphWindow *open = widgets_.value(runtime))
	{
		open->showNormal();
		open->raise();
		open->activateWindow();
		return;
	}
	if (windows_.contains(runtime))
		return;
	as::AssetManager *assets = depr::g.assetManager;
	// A graph stored as open may have gone since.
	if (assets && !assets->hasAsset(runtime))
		return;
	windows_.insert(runtime, 0);
	order_.append(runtime);
	if (!assets)
		return;
	// The main window owns the graph windows, so none outlives the editor.
	QWidget *owner = depr::gui.mainWindow;
	auto *window = new MatGraphWindow(runtime, assets, owner);
	window->setAttribute(Qt::WA_DeleteOnClose);
	QObject::connect(window, &MatGraphWindow::closed, window, [this](const Orvanta::OGUID &closed) { forget(closed); });
	widgets_.insert(runtime, window);
	core::moveToScreenCenter(owner, window);
	window->show();
	// Its opening size may be more than a small screen has.
	workspace::keepOnScreen(window);
}

void UIMatGraphManager::closeWindow(const Orvanta::OGUID &runtime)
{
	MatGraphWindow *window = widgets_.value(runtime);
	forget(runtime);
	delete window;
}

bool UIMatGraphManager::askToCloseWindows()
{
	// A save reimports its graph, which reaches this manager again.
	const QVector<Orvanta::OGUID> open = order_;
	for (const Orvanta::OGUID &runtime : open)
		if (MatGraphWindow *window = widgets_.value(runtime))
			if (!window->askToClose())
				return false;
	return true;
}

MatGraphWindow *UIMatGraphManager::window(const Orvanta::OGUID &runtime) const
{
	return widgets_.value(runtime);
}

void UIMatGraphManager::forget(const Orvanta::OGUID &runtime)
{
	if (windows_.remove(runtime) > 0)
		order_.removeAll(runtime);
	widgets_.remove(runtime);
}

void UIMatGraphManager::graphRemoved(const Orvanta::OGUID &runtime)
{
	closeWindow(runtime);
}

void UIMatGraphManager::graphChanged(const Orvanta::OGUID &runtime)
{
	auto it = windows_.find(runtime);
	if (it == windows_.end())
		return;
	++it.value();
	if (MatGraphWindow *window = widgets_.value(runtime))
		window->reload();
}

void UIMatGraphManager::graphMoved(const Orvanta::OGUID &runtime)
{
	if (MatGraphWindow *window = widgets_.value(runtime))
		window->updateTitle();
}

void UIMatGraphManager::saveWindows(UserProjectSettings *settings)
{
	if (!settings || !settings->editor())
		return;
	QStringList texts;
	for (const Orvanta::OGUID &runtime : order_)
		texts.append(QString::fromLatin1(runtime.makeString().get()));
	settings->editor()->set(windowsKey, texts.join(QLatin1Char(' ')));
}

void UIMatGraphManager::restoreWindows(UserProjectSettings *settings)
{
	if (!settings || !settings->editor())
		return;
	const QString stored = settings->editor()->getString(windowsKey, QString());
	for (const QString &text : stored.split(QLatin1Char(' '), Qt::SkipEmptyParts))
	{
		Orvanta::OGUID runtime;
		if (runtime.setString(text.toLatin1().constData()))
			openWindow(runtime);
	}
}

void UIMatGraphManager::shutdown()
{
	for (const QPointer<MatGraphWindow> &window : widgets_)
		delete window.data();
	widgets_.clear();
	windows_.clear();
	order_.clear();
	if (pauses_ > 0)
	{
		pauses_ = 1;
		setRenderingPaused(false);
	}
}

} // namespace MaterialEditor
