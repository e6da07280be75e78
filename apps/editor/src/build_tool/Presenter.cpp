#include "build_tool/Presenter.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <QMainWindow>
#include <QMessageBox>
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
	Orvanta::Trace::record("created build::Presenter");
}

Presenter::~Presenter()
{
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

void Presenter::toggleUI()
{
	if (!window_)
		return;
	window_->setVisible(!window_->isVisible());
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
				QMessageBox::warning(main_window_, title, text);
			return;
		}
	}
	Orvanta::Log::warning("Build: the build tool is not available yet\n");
	emit buildFinished(false);
}

} // namespace build
