#include <zedaraveri/materialgraph/UIMatGraphManager.h>

#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <Orvanta/Trace.h>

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
	if (runtime.isEmpty() || windows_.contains(runtime))
		return;
	windows_.insert(runtime, 0);
	order_.append(runtime);
}

void UIMatGraphManager::closeWindow(const Orvanta::OGUID &runtime)
{
	if (windows_.remove(runtime) > 0)
		order_.removeAll(runtime);
}

void UIMatGraphManager::graphRemoved(const Orvanta::OGUID &runtime)
{
	closeWindow(runtime);
}

void UIMatGraphManager::graphChanged(const Orvanta::OGUID &runtime)
{
	auto it = windows_.find(runtime);
	if (it != windows_.end())
		++it.value();
}

void UIMatGraphManager::graphMoved(const Orvanta::OGUID &runtime)
{
	// The window shows the graph by GUID; its title follows the file once windows have titles.
	Q_UNUSED(runtime)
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
	windows_.clear();
	order_.clear();
	if (pauses_ > 0)
	{
		pauses_ = 1;
		setRenderingPaused(false);
	}
}

} // namespace MaterialEditor
