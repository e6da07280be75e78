#include <packages/addon/Presenter.h>

#include <Orvanta/Trace.h>

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

namespace pkg::addon
{

Presenter::Presenter(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
	ConsoleWidget *console, EditorSettings *settings)
	: main_window_(mainWindow)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(thumbnails);
	Q_UNUSED(console);
	Q_UNUSED(settings);
	Orvanta::Trace::record("created pkg::addon::Presenter");
}

Presenter::~Presenter()
{
	delete window_.data();
	Orvanta::Trace::record("destroyed pkg::addon::Presenter");
}

void Presenter::show_window()
{
	if (!window_)
	{
		window_ = new QWidget(main_window_, Qt::Tool);
		window_->setObjectName(QStringLiteral("AddonHistoryWindow"));
		window_->setWindowTitle(tr("Trovehall Package History"));
		auto *layout = new QVBoxLayout(window_);
		layout->addWidget(new QLabel(tr("The package history is not available yet."), window_));
	}
	window_->show();
	window_->raise();
}

} // namespace pkg::addon
