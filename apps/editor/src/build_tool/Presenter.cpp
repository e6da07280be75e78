#include "build_tool/Presenter.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <Orvanta/Log.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/wm/WindowManager.h>
#include <Orvanta/Trace.h>

#include <QMainWindow>
#include <QWidget>

namespace build
{

Presenter::Presenter(QMainWindow *mainWindow, as::AssetManager *assetManager, bool csManagerInitialised,
	QObject *parent)
	: QObject(parent)
	, main_window_(mainWindow)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(csManagerInitialised);
	window_ = new QWidget(mainWindow);
	fillToolPlaceholder(window_, QStringLiteral("BuildWindow"), tr("Create Build"));
	if (OrvantaEditor::WindowManager::instance())
		OrvantaEditor::WindowManager::add(window_, OrvantaEditor::WindowManager::ToolArea);
	Orvanta::Trace::record("created build::Presenter");
}

Presenter::~Presenter()
{
	if (window_)
		OrvantaEditor::WindowManager::remove(window_);
	delete window_.data();
	Orvanta::Trace::record("destroyed build::Presenter");
}

void Presenter::set_pre_build_check(PreBuildCheck check)
{
	pre_build_check_ = std::move(check);
}

void Presenter::add_pre_action_factory(std::shared_ptr<PreActionFactoryInterface> factory)
{
	pre_actions_.push_back(std::move(factory));
}

void Presenter::add_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory)
{
	files_sources_.push_back(std::move(factory));
}

void Presenter::set_options(const UserOptions &options)
{
	const UserOptions old = options_;
	options_ = options;
	if (old.world != options.world)
		emit startWorldChanged(options.world);
	if (old.banner != options.banner)
		emit bannerChanged(options.banner);
	if (old.icon != options.icon)
		emit appIconChanged(options.icon);
}

void Presenter::toggleUI()
{
	if (!window_)
		return;
	// Without a window manager (a tool run on its own) the window shows as a window of its own.
	if (!OrvantaEditor::WindowManager::instance())
	{
		window_->setVisible(!window_->isVisible());
		return;
	}
	if (OrvantaEditor::WindowManager::isVisible(window_))
		OrvantaEditor::WindowManager::hide(window_);
	else
		OrvantaEditor::WindowManager::show(window_);
}

void Presenter::make_build()
{
	if (pre_build_check_)
	{
		QString title;
		QString text;
		if (!pre_build_check_(options_, title, text))
		{
			if (!title.isEmpty() && !text.isEmpty())
				Dialogs::warning(main_window_, title, text);
			return;
		}
	}
	Orvanta::Log::warning("Build: the build tool is not available yet\n");
	emit buildFinished(false);
}

} // namespace build
